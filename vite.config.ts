import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';
import { buildConstants } from './build-constants';
import { barlowSubset } from './tools/barlow-subset';

const fontFile = /^barlow-(latin(?:-ext)?)-(\d{3})-normal\.woff2$/;

export default defineConfig({
  root: fileURLToPath(new URL('./ui/assets', import.meta.url)),
  envDir: fileURLToPath(new URL('.', import.meta.url)),
  envPrefix: 'SNL_',
  define: buildConstants({ mobile: false }),
  plugins: [
    react(),
    barlowSubset({
      stylesheet: fileURLToPath(new URL('./ui/assets/fonts.css', import.meta.url)),
      fonts: fileURLToPath(new URL('./node_modules/@fontsource/barlow/files', import.meta.url)),
      cache: fileURLToPath(new URL('./node_modules/.cache/barlow-subset', import.meta.url)),
    }),
  ],
  build: {
    outDir: fileURLToPath(new URL('./dist', import.meta.url)),
    emptyOutDir: true,
    assetsInlineLimit: 0,
    modulePreload: false,
    target: 'safari16',
    rolldownOptions: {
      output: {
        assetFileNames: (asset) => {
          const name = asset.names[0] ?? '';
          const [, range, weight] = fontFile.exec(name) ?? [];
          return weight ? `assets/barlow-${weight}-${range}-[hash][extname]` : 'assets/[name]-[hash][extname]';
        },
      },
    },
  },
});
