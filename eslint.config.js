import js from '@eslint/js';
import prettier from 'eslint-config-prettier';
import reactHooks from 'eslint-plugin-react-hooks';
import globals from 'globals';
import { tsImport } from 'tsx/esm/api';
import tseslint from 'typescript-eslint';

/** @type {typeof import('./ui/source/sites')} */
const sites = await tsImport('./ui/source/sites.ts', import.meta.url);
const SITES = sites.SITES.map((site) => site.folder);
// The sites whose adapters serve the other sites' searches; every site may import them.
const SHARED = sites.sitesServing('alt-titles');
const TESTS = ['**/*.test.ts', '**/*.test.tsx', '**/testing/**'];

/** A relative import that climbs out of its folder into one of these folders. */
const folders = (names, message) => ({ regex: `^\\.\\./(.*/)?(${names.join('|')})(/|$)`, message });

// Layers import downwards only: screens → components → library and adapters → source → host.
const upwards = (...names) => folders(names, 'Imports go downwards only.');

// A site reads its own pages: what sites share lives in adapters/common below them, what combines
// two of them in adapters/catalogue above them, so no site folder imports a sibling.
const siblings = (site) =>
  folders(
    SITES.filter((other) => other !== site && !SHARED.includes(other)),
    `A site imports only common, ${SHARED.join(', ')} and source: shared code goes to adapters/common, combining code to adapters/catalogue.`,
  );
const throughCatalogue = folders(SITES, 'Reach the sites through adapters/common or adapters/catalogue.');
const ADAPTER_UPWARDS = upwards('library', 'components', 'screens', 'catalogue');

/** One block per folder: a later block for the same files replaces the earlier one's patterns. */
const zone = (files, patterns, ignores) => ({
  files,
  ...(ignores ? { ignores } : {}),
  rules: { 'no-restricted-imports': ['error', { patterns }] },
});

// A frame whose document has our origin runs in reach of the bridge: outside pages are framed only
// through an https src, never written into a frame by script.
const FRAMES = 'Frame outside pages only through an https src; never srcdoc, document.write or a scripted blank frame.';
const sameOriginFrames = {
  'no-restricted-syntax': [
    'error',
    ...[
      'JSXAttribute[name.name=/^srcdoc$/i]',
      'MemberExpression[property.name=/^srcdoc$/i]',
      'CallExpression[callee.property.name=/^setAttribute(NS)?$/] > Literal[value=/^srcdoc$/i]',
      'MemberExpression[property.name=/^(write|writeln)$/][object.name=/^document$/]',
      'MemberExpression[property.name=/^(write|writeln|open)$/][object.property.name=/^(document|contentDocument)$/]',
      'MemberExpression[property.name=/^(contentDocument|contentWindow)$/]',
      'Literal[value=/^about:(blank|srcdoc)/i]',
      'TemplateElement[value.raw=/^about:(blank|srcdoc)/i]',
    ].map((selector) => ({ selector, message: FRAMES })),
  ],
};

export default tseslint.config(
  { ignores: ['dist/', 'build/', 'node_modules/', 'test-output/'] },
  js.configs.recommended,
  ...tseslint.configs.strict,
  {
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    plugins: { 'react-hooks': reactHooks },
    rules: {
      ...reactHooks.configs.recommended.rules,
      '@typescript-eslint/no-explicit-any': 'error',
      '@typescript-eslint/consistent-type-imports': 'error',
    },
  },
  { files: ['ui/**'], rules: sameOriginFrames },
  zone(['ui/host/**'], [upwards('source', 'adapters', 'library', 'components', 'screens')]),
  zone(['ui/source/**'], [upwards('adapters', 'library', 'components', 'screens')]),
  zone(['ui/adapters/**'], [upwards('library', 'components', 'screens')]),
  zone(['ui/adapters/common/**'], [ADAPTER_UPWARDS, folders(SITES, 'Common code serves every site and names none.')]),
  ...SITES.flatMap((site) => [
    zone([`ui/adapters/${site}/**`], [ADAPTER_UPWARDS, siblings(site)]),
    // Outside its tests a site reaches the host only through source.
    zone([`ui/adapters/${site}/**`], [ADAPTER_UPWARDS, siblings(site), upwards('host')], TESTS),
  ]),
  zone(['ui/library/**'], [upwards('components', 'screens')]),
  zone(['ui/library/**'], [upwards('components', 'screens'), throughCatalogue], TESTS),
  zone(['ui/components/**'], [upwards('screens')]),
  zone(['ui/components/**'], [upwards('screens'), throughCatalogue], TESTS),
  zone(['ui/screens/**'], [throughCatalogue], TESTS),
  prettier,
);
