// The objects of a panorama: pictures open in a lightbox with their title,
// videos in a player, web pages and links in a new tab. The export keeps
// every object file in OBJ/, named after its number.
import { escapeHtml } from './markup.js';

const VIDEO = ['.mp4', '.mov', '.mkv', '.avi', '.mpg', '.flv', '.f4v', '.wmv', '.mts'];

export function objectKind(url) {
  const ext = url.slice(url.lastIndexOf('.')).toLowerCase();
  if (ext === '.jpg') return 'picture';
  if (ext === '.htm') return 'page';
  if (ext === '.swf') return 'flash';
  if (VIDEO.includes(ext)) return 'video';
  return 'page';
}

export class ObjectBox {
  constructor(container) {
    this.box = document.createElement('div');
    this.box.className = 'tour-object';
    this.box.hidden = true;
    this.box.addEventListener('click', (e) => {
      if (e.target === this.box || e.target.classList.contains('tour-object-close')) this.close();
    });
    container.appendChild(this.box);
    document.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && !this.box.hidden) this.close();
    });
  }

  open(object, onOpen) {
    const url = `OBJ/${object.url}`;
    const kind = objectKind(object.url);
    if (kind === 'page') {
      window.open(url, '_blank', 'noopener');
      if (onOpen) onOpen(kind);
      return;
    }
    const title = escapeHtml(object.title);
    let body;
    if (kind === 'picture') {
      body = `<img class="tour-object-picture" src="${escapeHtml(url)}" alt="${title}">`;
    } else if (kind === 'video') {
      body = `<video class="tour-object-video" src="${escapeHtml(url)}" controls autoplay playsinline></video>`;
    } else {
      body =
        '<p class="tour-object-note">Flash movies do not play in today\'s browsers.</p>' +
        `<p><a href="${escapeHtml(url)}" download>Download the movie</a></p>`;
    }
    this.box.innerHTML =
      '<figure class="tour-object-frame">' +
      '<button class="tour-object-close" type="button" aria-label="Close">&times;</button>' +
      body +
      (title ? `<figcaption class="tour-object-title">${title}</figcaption>` : '') +
      '</figure>';
    const video = this.box.querySelector('video');
    if (video) {
      video.addEventListener('error', () => {
        video.insertAdjacentHTML(
          'afterend',
          `<p class="tour-object-note">This browser cannot play this video. <a href="${escapeHtml(url)}" download>Download it</a>.</p>`,
        );
        video.remove();
      });
    }
    this.box.hidden = false;
    if (onOpen) onOpen(kind);
  }

  close() {
    const video = this.box.querySelector('video');
    if (video) video.pause();
    this.box.hidden = true;
    this.box.innerHTML = '';
  }

  get isOpen() {
    return !this.box.hidden;
  }
}
