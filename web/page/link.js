// A level carried by a link: `#level=` and the level file's bytes, deflated and in
// URL-safe base64, then `&name=` and its file name. The browser's own compression
// streams do the deflating.
const LevelKey = 'level';
const NameKey = 'name';
const SharedName = 'shared.glv';

async function through(bytes, stream) {
  return new Uint8Array(await new Response(new Blob([bytes]).stream().pipeThrough(stream)).arrayBuffer());
}

function toBase64Url(bytes) {
  let text = '';
  for (const byte of bytes) text += String.fromCharCode(byte);
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  const plain = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(plain, (character) => character.charCodeAt(0));
}

export async function levelLink(bytes, name, base = location.href) {
  const url = new URL(base);
  const data = toBase64Url(await through(bytes, new CompressionStream('deflate-raw')));
  url.hash = `${LevelKey}=${data}&${NameKey}=${encodeURIComponent(name)}`;
  return url.href;
}

// The level in `hash`, or null when it carries none; a link that is damaged
// throws, with a message naming what is wrong.
export async function levelOfHash(hash) {
  const fields = new URLSearchParams(hash.replace(/^#/, ''));
  const data = fields.get(LevelKey);
  if (data === null) return null;
  let bytes;
  try {
    bytes = await through(fromBase64Url(data), new DecompressionStream('deflate-raw'));
  } catch {
    throw new Error('The link holds no level that can be read: it was cut short or changed.');
  }
  return { name: fields.get(NameKey) || SharedName, bytes };
}
