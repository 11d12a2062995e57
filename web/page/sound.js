// The sound cues through Web Audio, from the game's own sound files. Browsers let a
// page make sound only after the player's first key or click: the audio starts
// then, and the last cue asked for before it is not played late. As on the desktop,
// a new cue cuts off the one playing, and turning sound off silences no cue already
// playing.
export class Cues {
  constructor(names) {
    this.names = names;
    this.soundOn = true;
    this.context = null;
    this.buffers = new Map();
    this.playing = null;
    const start = () => this.open();
    for (const type of ['keydown', 'pointerdown']) addEventListener(type, start, { once: true, capture: true });
  }

  async open() {
    if (this.context) return;
    this.context = new AudioContext();
    await Promise.all(this.names.map(async (name) => {
      try {
        const response = await fetch(`sounds/${name}.wav`);
        this.buffers.set(name, await this.context.decodeAudioData(await response.arrayBuffer()));
      } catch {
        // A cue that cannot be read is silence, as a missing audio device is.
      }
    }));
    if (!this.playing) this.context.suspend();
  }

  play(name) {
    if (!this.soundOn || !this.context) return;
    const buffer = this.buffers.get(name);
    if (!buffer) return;
    this.playing?.stop();
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.context.destination);
    // The audio device runs only while a cue sounds: a silent game costs no sound.
    source.onended = () => {
      if (this.playing === source) this.context.suspend();
    };
    this.context.resume();
    source.start();
    this.playing = source;
  }
}
