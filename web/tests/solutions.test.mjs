// Under Node, the WebAssembly build plays each built-in level's solution to the
// very report the native command line gives: the same outcome after the same tick,
// and the same cave, lives, spirits and cues.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import { levelsDir, native, nodeModule, solution } from './support.mjs';

const module = await nodeModule();

for (let level = 1; level <= 8; ++level) {
  test(`level ${level}'s solution runs as the native --run runs it`, () => {
    const keys = solution(level);
    const web = module.runLevel(level, keys, -1);
    assert.equal(web.error, undefined);
    const report = JSON.parse(web.json);
    const desktop = JSON.parse(native('gemrush', ['--run', '--level', String(level), '--keys-file',
      join(levelsDir, 'solutions', `level${level}.keys`), '--json']));
    assert.deepEqual(report, desktop);
    // The header says how the keys end: the report must be that end.
    const [, outcome, ticks] = keys.match(/: (\S+) after (\d+) ticks/);
    assert.equal(report.outcome, outcome);
    assert.equal(report.ticks, Number(ticks));
  });
}

test('keys for another level are refused as the command line refuses them', () => {
  const web = module.runLevel(2, solution(1), -1);
  assert.match(web.error, /level 1/);
  assert.match(web.error, /level 2/);
});
