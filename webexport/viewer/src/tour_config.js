// Reads config.xml and images.xml into a plain description of the tour.
// Coordinates stay as the files give them; geometry.js turns them into
// viewer angles.

function number(value, fallback = 0) {
  const n = parseFloat(value);
  return Number.isFinite(n) ? n : fallback;
}

function text(parent, tag, fallback = '') {
  const el = parent.getElementsByTagName(tag)[0];
  return el ? el.textContent.trim() : fallback;
}

function flag(parent, tag) {
  return text(parent, tag).toLowerCase() === 'true';
}

function parseXml(source, what) {
  const doc = new DOMParser().parseFromString(source.replace(/^\uFEFF/, ''), 'application/xml');
  if (doc.getElementsByTagName('parsererror').length > 0) {
    throw new Error(`${what} cannot be read`);
  }
  return doc;
}

function points(frame, tag) {
  const block = frame.getElementsByTagName(tag)[0];
  return block ? Array.from(block.getElementsByTagName('point')) : [];
}

function attr(el, name) {
  return el ? el.getAttribute(name) : null;
}

function parseFrame(frame, index) {
  const start = frame.getElementsByTagName('start')[0];
  const zoom = frame.getElementsByTagName('zoom')[0];
  const map = frame.getElementsByTagName('map')[0];
  const width = number(frame.getAttribute('pano_x'));
  return {
    index,
    id: frame.getAttribute('id') || `pano${index + 1}`,
    title: frame.getAttribute('title') || '',
    comment: frame.getAttribute('comment') || '',
    north: number(frame.getAttribute('compass')),
    width,
    height: number(frame.getAttribute('pano_y'), width / 2),
    map: map ? { x: number(attr(map, 'x')), y: number(attr(map, 'y')) } : null,
    start: { x: number(attr(start, 'x')), y: number(attr(start, 'y')) },
    zoom: {
      min: number(attr(zoom, 'min'), 40),
      max: number(attr(zoom, 'max'), 110),
      start: number(attr(zoom, 'start'), 100),
    },
    front: text(frame, 'front'),
    preload: text(frame, 'preload'),
    wav: text(frame, 'wav'),
    hotspots: points(frame, 'hotspot').map((p) => {
      const placement = p.getElementsByTagName('placement')[0];
      const rotation = p.getElementsByTagName('rotation')[0];
      const action = p.getElementsByTagName('action')[0];
      return {
        x: number(attr(placement, 'x')),
        y: number(attr(placement, 'y')),
        yaw: number(attr(rotation, 'yaw')),
        target: attr(action, 'goto') || '',
      };
    }),
    objects: points(frame, 'objspot').map((p) => {
      const placement = p.getElementsByTagName('placement')[0];
      const action = p.getElementsByTagName('action')[0];
      return {
        x: number(attr(placement, 'x')),
        y: number(attr(placement, 'y')),
        title: attr(action, 'objtitle') || '',
        url: attr(action, 'url') || '',
      };
    }),
    movies: points(frame, 'movies').map((p) => {
      const placement = p.getElementsByTagName('placement')[0];
      return {
        x: number(attr(placement, 'x')),
        y: number(attr(placement, 'y')),
        z: number(attr(placement, 'z')),
      };
    }),
  };
}

export function parseConfig(source) {
  const doc = parseXml(source, 'config.xml');
  const main = doc.getElementsByTagName('main')[0];
  if (!main) throw new Error('config.xml has no <main> block');
  return {
    main: {
      preload: text(main, 'preload', 'preload.jpg'),
      quality: number(text(main, 'quality'), 15),
      vLimit: number(text(main, 'v_limit'), 90),
      compass: flag(main, 'compass'),
      bgsound: number(text(main, 'bgsound')),
      autotour: text(main, 'autotour') === '1',
      pause: number(text(main, 'pause'), 50000),
      plan: text(main, 'plan'),
      company: text(main, 'company'),
      url: text(main, 'url'),
      arrowColor: number(text(main, 'arrowcolor')),
      controls: flag(main, 'controls'),
      controlsButtons: flag(main, 'controlsbtn'),
      smooth: flag(main, 'smooth'),
      map: flag(main, 'yandex_map'),
      speed: number(text(main, 'speed'), 2.5),
      volume: number(text(main, 'volume'), 1),
      thumb: flag(main, 'thumb'),
    },
    frames: Array.from(doc.getElementsByTagName('frame')).map(parseFrame),
  };
}

export function parseImages(source) {
  const doc = parseXml(source, 'images.xml');
  return Array.from(doc.getElementsByTagName('image')).map((el) => el.getAttribute('src') || '');
}
