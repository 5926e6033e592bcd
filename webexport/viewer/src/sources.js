// Where the viewer reads the tour from. Served by a web server, config.xml,
// images.xml and the pictures are plain requests. Opened from the disk
// (file://), browsers refuse those requests, so the export can carry the
// same content as scripts (tour_data.js, Panoramas/pano<i>/front.js), which
// a page may load from the disk.

const pictures = new Map();
let pictureWaiters = new Map();

export const fromDisk = typeof location !== 'undefined' && location.protocol === 'file:';

function loadScript(src) {
  return new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = src;
    script.charset = 'utf-8';
    script.onload = () => resolve();
    script.onerror = () => reject(new Error(`${src} is missing`));
    document.head.appendChild(script);
  });
}

async function fetchText(url) {
  const response = await fetch(url, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
  return response.text();
}

// The texts of config.xml and images.xml.
export async function loadTourFiles() {
  if (!fromDisk) {
    const [config, images] = await Promise.all([fetchText('config.xml'), fetchText('images.xml')]);
    return { config, images };
  }
  const data = new Promise((resolve) => {
    window.tourData = (config, images) => resolve({ config, images });
  });
  await loadScript('tour_data.js');
  return data;
}

// The address to read a panorama picture from.
export async function pictureUrl(path) {
  if (!fromDisk || path.startsWith('data:')) return path;
  if (pictures.has(path)) return pictures.get(path);
  const ready = new Promise((resolve) => pictureWaiters.set(path, resolve));
  await loadScript(path.replace(/\.jpg$/i, '.js'));
  return ready;
}

if (typeof window !== 'undefined') {
  window.tourPicture = (path, url) => {
    pictures.set(path, url);
    const resolve = pictureWaiters.get(path);
    if (resolve) {
      pictureWaiters.delete(path);
      resolve(url);
    }
  };
}
