// The entry of viewer.js: finds the viewer's place in the host page, reads
// the tour and starts the viewer.
import '@photo-sphere-viewer/core/index.css';
import '@photo-sphere-viewer/virtual-tour-plugin/index.css';
import '@photo-sphere-viewer/markers-plugin/index.css';
import '@photo-sphere-viewer/gallery-plugin/index.css';
import '@photo-sphere-viewer/map-plugin/index.css';
import '@photo-sphere-viewer/compass-plugin/index.css';
import './style.css';

import { escapeHtml } from './markup.js';
import { fromDisk, loadTourFiles } from './sources.js';
import { parseConfig, parseImages } from './tour_config.js';
import { createTourViewer } from './tour_viewer.js';

// The host page keeps the classic <object> elements for the old plug-in and
// puts the viewer's element inside them as their fallback. The element
// takes the objects' place, so it shows in every browser.
function viewerElement() {
  let element = document.getElementById('tourViewer');
  if (!element) {
    element = document.createElement('div');
    element.id = 'tourViewer';
    element.style.cssText = 'width:100%;height:100%';
    document.body.appendChild(element);
  }
  const outer = element.closest('object');
  let top = outer;
  while (top && top.parentElement && top.parentElement.closest('object')) top = top.parentElement.closest('object');
  if (top) top.replaceWith(element);
  return element;
}

function showProblem(element, title, body) {
  element.classList.add('tour-problem');
  element.innerHTML = `<div class="tour-problem-text"><h1>${escapeHtml(title)}</h1>${body}</div>`;
}

const DISK_HELP =
  '<p>This virtual tour was opened straight from the disk, where browsers do not let a page read ' +
  'the tour\'s files.</p><p>To view it, either</p><ul>' +
  '<li>put the folder on a web server and open the page there, or</li>' +
  '<li>start a small local server in the tour\'s folder, for example <code>python3 -m http.server</code>, ' +
  'and open <code>http://localhost:8000/</code>, or</li>' +
  '<li>export the tour again with the option for opening it from the disk.</li></ul>';

async function start() {
  const element = viewerElement();
  let files;
  try {
    files = await loadTourFiles();
  } catch (e) {
    if (fromDisk) showProblem(element, 'How to view this tour', DISK_HELP);
    else showProblem(element, 'The tour cannot be loaded', `<p>${escapeHtml(e.message)}</p>`);
    return;
  }
  try {
    const tour = parseConfig(files.config);
    if (tour.frames.length === 0) throw new Error('The tour has no panorama.');
    const images = parseImages(files.images);
    const parts = createTourViewer(element, tour, images);
    window.tourViewer = { ...parts, tour, images };
    parts.viewer.addEventListener('ready', () => {
      parts.viewer.addEventListener(
        'render',
        () => {
          element.dataset.ready = 'true';
        },
        { once: true },
      );
      parts.viewer.needsUpdate();
    }, { once: true });
  } catch (e) {
    showProblem(element, 'The tour cannot be shown', `<p>${escapeHtml(e.message)}</p>`);
  }
}

if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
else start();
