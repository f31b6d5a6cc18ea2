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
  { files: ['ui/host/**'], rules: forbid(['**/source/**', '**/adapters/**', '**/library/**', '**/screens/**']) },
  { files: ['ui/source/**'], rules: forbid(['**/adapters/**', '**/library/**', '**/screens/**']) },
  { files: ['ui/adapters/**'], rules: forbid(['**/library/**', '**/screens/**']) },
  { files: ['ui/library/**'], rules: forbid(['**/screens/**']) },
  prettier,
);
