// The tour's sounds: each panorama's own sound (Panoramas/pano<i>/sound.wav)
// and the background music (sound/1.mp3 .. sound/K.mp3, played in turn at
// the tour's volume). Browsers start sound only after the visitor has
// touched the page, so playback waits for the first click or key.

export class TourSounds {
  constructor(backgroundCount, volume) {
    this.enabled = true;
    this.unlocked = false;
    this.panorama = new Audio();
    this.panorama.preload = 'auto';
    this.background = new Audio();
    this.background.volume = Math.min(1, Math.max(0, volume));
    this.backgroundCount = backgroundCount;
    this.track = 0;
    this.background.addEventListener('ended', () => this.nextTrack());
    // Panorama sounds loop when they are longer than a short jingle.
    this.panorama.addEventListener('loadedmetadata', () => {
      this.panorama.loop = this.panorama.duration > 1;
    });
    const unlock = () => {
      if (this.unlocked) return;
      this.unlocked = true;
      this.resume();
    };
    document.addEventListener('pointerdown', unlock, { capture: true });
    document.addEventListener('keydown', unlock, { capture: true });
  }

  nextTrack() {
    if (this.backgroundCount <= 0) return;
    this.track = (this.track % this.backgroundCount) + 1;
    this.background.src = `sound/${this.track}.mp3`;
    this.play(this.background);
  }

  playPanorama(src) {
    this.panorama.pause();
    this.panorama.src = src;
    this.play(this.panorama);
  }

  play(audio) {
    if (!this.enabled || !this.unlocked || !audio.src) return;
    audio.play().catch(() => {});
  }

  resume() {
    this.play(this.panorama);
    if (this.backgroundCount > 0 && !this.background.src) this.nextTrack();
    else this.play(this.background);
  }

  toggle() {
    this.enabled = !this.enabled;
    if (this.enabled) {
      this.resume();
    } else {
      this.panorama.pause();
      this.background.pause();
    }
    return this.enabled;
  }
}
