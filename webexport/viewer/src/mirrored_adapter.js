// The export's panorama pictures (front.jpg) are stored mirrored left to
// right. This adapter shows them the right way round by flipping the
// texture, and, when the tour is opened from the disk, takes each picture
// from its script (see sources.js) instead of reading the file.
import { EquirectangularAdapter } from '@photo-sphere-viewer/core';
import { pictureUrl } from './sources.js';

export class MirroredAdapter extends EquirectangularAdapter {
  static id = 'mirrored-equirectangular';

  static withConfig(config) {
    return [MirroredAdapter, config];
  }

  async loadTexture(panorama, loader, newPanoData, useXmpPanoData) {
    const url = typeof panorama === 'string' ? await pictureUrl(panorama) : panorama;
    const data = await super.loadTexture(url, loader, newPanoData, useXmpPanoData);
    data.panorama = panorama;
    data.cacheKey = typeof panorama === 'string' ? panorama : data.cacheKey;
    return data;
  }

  setTexture(mesh, textureData) {
    const texture = textureData.texture;
    if (texture) {
      texture.repeat.set(-1, 1);
      texture.offset.set(1, 0);
      texture.needsUpdate = true;
    }
    super.setTexture(mesh, textureData);
  }
}
