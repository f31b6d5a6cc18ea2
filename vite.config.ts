import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';
import { buildConstants } from './build-constants';

const fontFile = /^barlow-latin-(\d{3})-normal\.woff2$/;

export default defineConfig({
  root: fileURLToPath(new URL('./ui/assets', import.meta.url)),
  envDir: fileURLToPath(new URL('.', import.meta.url)),
  envPrefix: 'SNL_',
  define: buildConstants({ mobile: false }),
  plugins: [react()],
  resolve: {
    alias: { '@barlow': fileURLToPath(new URL('./node_modules/@fontsource/barlow/files', import.meta.url)) },
  },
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
          const weight = fontFile.exec(name)?.[1];
          return weight ? `assets/barlow-${weight}-latin-[hash][extname]` : 'assets/[name]-[hash][extname]';
        },
      },
    },
  },
});
