// The viewer of one exported tour: Photo Sphere Viewer with the virtual-tour
// plugin for the panoramas and their hot spots, markers for the objects,
// the gallery for the thumbnails, the map for the plan, the compass, and
// autorotate for the automatic tour.
import { Viewer } from '@photo-sphere-viewer/core';
import { AutorotatePlugin } from '@photo-sphere-viewer/autorotate-plugin';
import { CompassPlugin } from '@photo-sphere-viewer/compass-plugin';
import { GalleryPlugin } from '@photo-sphere-viewer/gallery-plugin';
import { GyroscopePlugin } from '@photo-sphere-viewer/gyroscope-plugin';
import { MapPlugin } from '@photo-sphere-viewer/map-plugin';
import { MarkersPlugin } from '@photo-sphere-viewer/markers-plugin';
import { VirtualTourPlugin } from '@photo-sphere-viewer/virtual-tour-plugin';
import { VisibleRangePlugin } from '@photo-sphere-viewer/visible-range-plugin';

import {
  arrowColor,
  hotSpotPosition,
  moviePosition,
  objectPosition,
  radians,
  zoomLevel,
} from './geometry.js';
import { escapeHtml, safeLink } from './markup.js';
import { MirroredAdapter } from './mirrored_adapter.js';
import { ObjectBox } from './objects.js';
import { TourSounds } from './sounds.js';

const ARROW_SIZE = { width: 52, height: 52 };

function frameById(tour, id) {
  return tour.frames.find((f) => f.id === id);
}

// The arrival view in a panorama: the hot spot's yaw, or the panorama's own
// start view when the hot spot gives none.
function arrival(frame, yaw) {
  return { yaw: radians(yaw !== 0 ? yaw : frame.start.x), pitch: radians(frame.start.y) };
}

function nodeOf(tour, frame, images) {
  const links = frame.hotspots
    .map((h, k) => ({ h, k }))
    .filter(({ h }) => frameById(tour, h.target))
    .map(({ h, k }) => ({
      nodeId: h.target,
      position: hotSpotPosition(frame, h),
      arrowStyle: {
        image: `Panoramas/${frame.id}/hs${k + 1}.gif`,
        size: ARROW_SIZE,
        className: 'tour-arrow',
      },
      data: { arrivalYaw: h.yaw, hotspot: k + 1 },
    }));
  const markers = frame.objects.map((o) => {
    const number = parseInt(o.url, 10) || 0;
    const slot = number - 10 * frame.index;
    return {
      id: `${frame.id}-obj${slot}`,
      image: `Panoramas/${frame.id}/obj${slot}.gif`,
      size: ARROW_SIZE,
      position: objectPosition(frame, o),
      tooltip: o.title ? escapeHtml(o.title) : undefined,
      className: 'tour-object-marker',
      data: { object: o },
    };
  });
  return {
    id: frame.id,
    panorama: frame.front,
    name: escapeHtml(frame.title),
    caption: escapeHtml(frame.title) + (frame.comment ? ` &mdash; ${escapeHtml(frame.comment)}` : ''),
    description: frame.comment ? `<p>${escapeHtml(frame.comment)}</p>` : undefined,
    thumbnail: images[frame.index] || undefined,
    links,
    markers,
    map: frame.map ? { x: frame.map.x, y: frame.map.y, tooltip: escapeHtml(frame.title) } : false,
    data: { frame },
  };
}

function creditButton(main) {
  const link = safeLink(main.url);
  const name = escapeHtml(main.company || main.url);
  return {
    id: 'tour-credit',
    title: main.company,
    className: 'tour-credit',
    content: link ? `<a href="${escapeHtml(link)}" target="_blank" rel="noopener">${name}</a>` : name,
    collapsable: true,
    tabbable: false,
  };
}

function navbar(tour, sounds, state) {
  const main = tour.main;
  if (!main.controlsButtons) return false;
  const items = ['autorotate', 'zoom'];
  if (main.controls) items.push('move');
  items.push('markers');
  if (main.thumb) items.push('gallery');
  items.push({
    id: 'tour-sound',
    title: 'Sound on / off',
    className: 'tour-sound-button',
    content: '<span class="tour-sound-icon">&#9834;</span>',
    onClick: (viewer) => {
      const on = sounds.toggle();
      viewer.navbar.getButton('tour-sound').container.classList.toggle('tour-muted', !on);
    },
  });
  if (main.map) {
    items.push({
      id: 'tour-world-map',
      title: 'Show on the map',
      className: 'tour-world-map-button',
      content: '<span class="tour-world-map-icon">&#9873;</span>',
      onClick: () => window.open(`map.html?pano=${state.frame ? state.frame.index + 1 : 1}`, '_blank', 'noopener'),
    });
  }
  items.push('caption', creditButton(main), 'gyroscope', 'fullscreen');
  return items;
}

function plugins(container, tour, images, nodes) {
  const main = tour.main;
  const first = tour.frames[0];
  // The plugins the virtual tour works with come first, so it finds them.
  const list = [[MarkersPlugin, {}], [GyroscopePlugin, {}]];
  if (main.autotour) {
    list.push([
      AutorotatePlugin,
      {
        autostartDelay: 20000,
        autostartOnIdle: true,
        autorotateSpeed: `${(2 / Math.max(0.2, main.speed)).toFixed(2)}rpm`,
        autorotatePitch: 0,
      },
    ]);
  }
  if (main.thumb) list.push([GalleryPlugin, { thumbnailSize: { width: 160, height: 72 }, visibleOnLoad: false }]);
  if (main.plan) {
    // The plan takes at most about a third of a small viewer.
    const side = Math.round(Math.max(120, Math.min(240, 0.4 * Math.min(container.clientWidth, container.clientHeight))));
    list.push([MapPlugin, { static: true, size: `${side}px`, position: 'bottom left' }]);
  }
  // The compass is an indicator: its needle shows the heading (yaw plus the
  // panorama's north offset), so a click could not map back to a yaw.
  if (main.compass) list.push([CompassPlugin, { size: '110px', position: 'top right', navigation: false }]);
  if (main.vLimit > 0 && main.vLimit < 90) {
    list.push([VisibleRangePlugin, { verticalRange: [-radians(main.vLimit), radians(main.vLimit)] }]);
  }
  list.push([
    VirtualTourPlugin,
    {
      nodes,
      renderMode: '2d',
      startNodeId: first.id,
      preload: false,
      transitionOptions: (toNode, fromNode, fromLink) => ({
        showLoader: true,
        effect: 'fade',
        speed: 1200,
        rotation: false,
        rotateTo: arrival(toNode.data.frame, fromLink ? fromLink.data.arrivalYaw : 0),
        zoomTo: zoomLevel(toNode.data.frame.zoom),
      }),
      linksOnCompass: true,
      map: main.plan ? { imageUrl: main.plan, recenter: true } : undefined,
    },
  ]);
  return list;
}

export function createTourViewer(container, tour, images) {
  const main = tour.main;
  const nodes = tour.frames.map((f) => nodeOf(tour, f, images));
  const first = tour.frames[0];
  const sounds = new TourSounds(main.bgsound, main.volume);
  const state = { frame: null, autoTimer: null };
  const viewer = new Viewer({
    container,
    adapter: MirroredAdapter.withConfig({ resolution: main.quality > 16 ? 128 : 64 }),
    loadingImg: main.preload,
    minFov: first.zoom.min,
    maxFov: first.zoom.max,
    defaultZoomLvl: zoomLevel(first.zoom),
    defaultYaw: radians(first.start.x),
    defaultPitch: radians(first.start.y),
    moveInertia: main.smooth,
    keyboard: 'always',
    mousewheelCtrlKey: false,
    navbar: navbar(tour, sounds, state),
    plugins: plugins(container, tour, images, nodes),
  });
  container.style.setProperty('--tour-arrow-color', arrowColor(main.arrowColor));
  installArrowTint(container, arrowColor(main.arrowColor));

  const tourPlugin = viewer.getPlugin(VirtualTourPlugin);
  const markers = viewer.getPlugin(MarkersPlugin);
  const autorotate = viewer.getPlugin(AutorotatePlugin);
  const map = viewer.getPlugin(MapPlugin);
  const objects = new ObjectBox(container);

  markers.addEventListener('select-marker', ({ marker }) => {
    const object = marker.data && marker.data.object;
    if (object) objects.open(object, (kind) => container.dispatchEvent(new CustomEvent('tour-object', { detail: { kind, object } })));
  });

  tourPlugin.addEventListener('node-changed', ({ node }) => {
    const frame = node.data.frame;
    state.frame = frame;
    sounds.playPanorama(frame.wav);
    if (map) map.setOptions({ rotation: radians(frame.north) });
    const needle = container.querySelector('.psv-compass canvas');
    if (needle) needle.style.transform = `rotate(${frame.north}deg)`;
    if (autorotate) {
      autorotate.setKeypoints(
        frame.movies.length > 0
          ? frame.movies.map((m) => ({ position: moviePosition(m), pause: m.z === 1 ? 2000 : 0 }))
          : null,
      );
    }
    container.dataset.node = frame.id;
    container.dispatchEvent(new CustomEvent('tour-node', { detail: { id: frame.id } }));
  });

  // The automatic tour: while the view turns by itself, the next panorama
  // follows after the tour's pause.
  if (autorotate) {
    autorotate.addEventListener('autorotate', ({ autorotateEnabled }) => {
      clearTimeout(state.autoTimer);
      if (!autorotateEnabled || tour.frames.length < 2) return;
      state.autoTimer = setTimeout(() => {
        const next = tour.frames[((state.frame ? state.frame.index : 0) + 1) % tour.frames.length];
        tourPlugin.setCurrentNode(next.id).then(() => autorotate.start());
      }, main.pause);
    });
  }

  return { viewer, tourPlugin, markers, objects, sounds, state };
}

// Hot-spot arrows are red in their pictures; an SVG filter gives them the
// tour's arrow colour (the red channel becomes the colour, black stays black).
function installArrowTint(container, color) {
  const hex = color.replace('#', '');
  const [r, g, b] = [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255);
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  svg.setAttribute('width', '0');
  svg.setAttribute('height', '0');
  svg.style.position = 'absolute';
  svg.innerHTML =
    '<filter id="tour-arrow-tint" color-interpolation-filters="sRGB">' +
    `<feColorMatrix type="matrix" values="${r} 0 0 0 0 ${g} 0 0 0 0 ${b} 0 0 0 0 0 0 0 1 0"/>` +
    '</filter>';
  container.appendChild(svg);
}
