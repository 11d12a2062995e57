// What the page keeps between visits: the zoom chosen and the last password reached.
const Prefix = 'gemrush.';

function read(key) {
  try { return localStorage.getItem(Prefix + key); } catch { return null; }
}

function write(key, value) {
  try { localStorage.setItem(Prefix + key, String(value)); } catch { /* a private window keeps nothing */ }
}

export const settings = {
  zoom() { return Number(read('zoom')) || 1; },
  setZoom(zoom) { write('zoom', zoom); },
  // The built-in level last reached and its password, or null.
  lastPassword() {
    const level = Number(read('level'));
    const password = read('password');
    return level && password ? { level, password } : null;
  },
  setLastPassword(level, password) { write('level', level); write('password', password); },
};
