// The 45 pictures, read from the game's own sprite files and handed to the module,
// each as its 64 x 64 pixels exactly as stored: no colour conversion, no smoothing.
const SpritePixels = 64;

export async function loadSprites(game, names) {
  const canvas = new OffscreenCanvas(SpritePixels, SpritePixels);
  const context = canvas.getContext('2d', { willReadFrequently: true });
  const pictures = await Promise.all(names.map(async (name) => {
    const blob = await (await fetch(`sprites/${name}.png`)).blob();
    return createImageBitmap(blob, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  }));
  pictures.forEach((picture, index) => {
    context.clearRect(0, 0, SpritePixels, SpritePixels);
    context.drawImage(picture, 0, 0);
    const pixels = context.getImageData(0, 0, SpritePixels, SpritePixels).data;
    game.setSprite(index, new Uint8Array(pixels.buffer));
  });
}
