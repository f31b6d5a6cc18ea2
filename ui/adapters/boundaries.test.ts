// @vitest-environment node
import { ESLint } from 'eslint';
import { fileURLToPath } from 'node:url';
import { beforeAll, describe, expect, it } from 'vitest';
import { SITES, sitesServing } from '../source/sites';

const ROOT = fileURLToPath(new URL('../..', import.meta.url));
const eslint = new ESLint({ cwd: ROOT });

/** The import-boundary complaints the project's lint raises for one import in a file at `path`. */
async function complaints(path: string, from: string): Promise<string[]> {
  const code = `import { probe } from '${from}';\n\nexport const used = probe;\n`;
  const [result] = await eslint.lintText(code, { filePath: `${ROOT}${path}` });
  return (result?.messages ?? []).filter((m) => m.ruleId === 'no-restricted-imports').map((m) => m.message);
}

describe('import boundaries between the site adapters', () => {
  // Loading the project's lint setup is the slow part; it happens once, here.
  beforeAll(() => complaints('ui/adapters/common/probe.ts', './ids'), 120_000);

  it.each([
    ['ui/adapters/oploverz/probe.ts', '../otakudesu'],
    ['ui/adapters/oploverz/probe.ts', '../otakudesu/records'],
    ['ui/adapters/komiku/probe.ts', '../oploverz/parsers'],
    ['ui/adapters/otakudesu/probe.ts', '../komiku'],
    ['ui/adapters/kitsu/probe.ts', '../otakudesu'],
    ['ui/adapters/otakudesu/probe.ts', '../catalogue'],
    ['ui/adapters/otakudesu/probe.ts', '../../host'],
    ['ui/adapters/common/probe.ts', '../otakudesu/ids'],
    ['ui/screens/watch/probe.tsx', '../../adapters/oploverz'],
    ['ui/library/release/probe.ts', '../../adapters/komiku/queries'],
    ['ui/components/probe.tsx', '../adapters/otakudesu'],
  ])('refuses %s importing %s', async (path, from) => {
    expect(await complaints(path, from)).toHaveLength(1);
  });

  it('keeps every listed site apart from the others but the ones serving alt titles', async () => {
    const shared: readonly string[] = sitesServing('alt-titles');
    for (const { folder: site } of SITES) {
      for (const { folder: other } of SITES.filter((entry) => entry.folder !== site)) {
        const expected = shared.includes(other) ? 0 : 1;
        expect(await complaints(`ui/adapters/${site}/probe.ts`, `../${other}`), `${site} → ${other}`).toHaveLength(
          expected,
        );
      }
    }
  });

  it.each([
    ['ui/adapters/oploverz/probe.ts', '../common'],
    ['ui/adapters/komiku/probe.ts', '../kitsu'],
    ['ui/adapters/otakudesu/probe.ts', '../../source'],
    ['ui/adapters/otakudesu/probe.ts', './catalogue'],
    ['ui/adapters/catalogue/probe.ts', '../oploverz'],
    ['ui/screens/watch/probe.tsx', '../../adapters/catalogue'],
    ['ui/library/release/probe.test.ts', '../../adapters/otakudesu/anime'],
  ])('allows %s importing %s', async (path, from) => {
    expect(await complaints(path, from)).toEqual([]);
  });
});
