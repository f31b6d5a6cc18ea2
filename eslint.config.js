import js from '@eslint/js';
import prettier from 'eslint-config-prettier';
import reactHooks from 'eslint-plugin-react-hooks';
import globals from 'globals';
import tseslint from 'typescript-eslint';

// Layers may only import downwards: screens → library/adapters → source → host.
const forbid = (...groups) => ({
  'no-restricted-imports': [
    'error',
    { patterns: groups.map((group) => ({ group, message: 'Imports go downwards only.' })) },
  ],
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
  { files: ['ui/host/**'], rules: forbid(['**/source/**', '**/adapters/**', '**/library/**', '**/screens/**']) },
  { files: ['ui/source/**'], rules: forbid(['**/adapters/**', '**/library/**', '**/screens/**']) },
  { files: ['ui/adapters/**'], rules: forbid(['**/library/**', '**/screens/**']) },
  { files: ['ui/library/**'], rules: forbid(['**/screens/**']) },
  prettier,
);
