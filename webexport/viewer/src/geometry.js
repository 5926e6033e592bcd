// Positions of config.xml as viewer angles (radians). Pictures are placed by
// their pixel position in the panorama as the author saw it: column 0 is
// yaw -180, the middle column yaw 0; row 0 (from the top) is pitch +90.

const DEG = Math.PI / 180;

export function radians(degrees) {
  return degrees * DEG;
}

export function pixelToPosition(frame, column, rowFromTop) {
  const w = frame.width || 1;
  const h = frame.height || w / 2;
  return {
    yaw: (column / w) * 2 * Math.PI - Math.PI,
    pitch: Math.PI / 2 - (rowFromTop / h) * Math.PI,
  };
}

// A hot spot: its arrow's foot lies at (x + 70, y - 30 counted from the
// bottom); the arrow, 52 pixels high, stands on it.
export function hotSpotPosition(frame, hotspot) {
  const column = hotspot.x + 70;
  const rowFromTop = frame.height - (hotspot.y - 30);
  return pixelToPosition(frame, column, rowFromTop - 26);
}

// An object: its marker is centred on (x + 35, W / 2 - y - 5).
export function objectPosition(frame, object) {
  return pixelToPosition(frame, object.x + 35, frame.width / 2 - object.y - 5);
}

// A movie point: degrees, y counted downwards from the horizon.
export function moviePosition(point) {
  return { yaw: radians(point.x), pitch: -radians(point.y) };
}

// The viewer's zoom level (0..100) for a field of view between min and max.
export function zoomLevel(zoom) {
  const span = zoom.max - zoom.min;
  if (span <= 0) return 50;
  return Math.min(100, Math.max(0, ((zoom.max - zoom.start) / span) * 100));
}

// The hot-spot arrow colours of the player (index 0 is the standard red).
const ARROW_COLORS = ['#FF0000', '#C6BE63', '#FF00FF', '#F6AD57', '#00FF00', '#0000FF', '#808080'];

export function arrowColor(index) {
  return ARROW_COLORS[index] || ARROW_COLORS[0];
}
