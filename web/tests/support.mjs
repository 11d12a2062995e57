// What the page's tests share: where the builds are, the WebAssembly build for Node,
// the native program, and the game's level files.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const sourceDir = fileURLToPath(new URL('../..', import.meta.url));
export const webBuild = process.env.GEMRUSH_WEB_BUILD ?? join(sourceDir, 'build-web');
export const nativeBuild = process.env.GEMRUSH_NATIVE_BUILD ?? join(sourceDir, 'build');
export const pageDir = join(webBuild, 'page');
export const levelsDir = join(sourceDir, 'levels');

// The WebAssembly build of the game for Node.
export async function nodeModule() {
  const load = createRequire(import.meta.url)(join(webBuild, 'node', 'gemrush.cjs'));
  return load();
}

// Runs the native program and gives back what it writes on standard output.
export function native(program, args) {
  const path = join(nativeBuild, program);
  if (!existsSync(path)) throw new Error(`${path} is not built: build the native preset first`);
  try {
    return execFileSync(path, args, { encoding: 'latin1', maxBuffer: 1 << 26 });
  } catch (error) {
    // --check answers 1 for a refused level, its report on standard output all the same.
    if (typeof error.stdout === 'string' && error.status === 1) return error.stdout;
    throw error;
  }
}

export function levelText(name) { return readFileSync(join(levelsDir, name)); }
export function solution(level) { return readFileSync(join(levelsDir, 'solutions', `level${level}.keys`), 'latin1'); }
