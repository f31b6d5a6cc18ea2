import { defineConfig } from 'vitest/config';
import { buildConstants } from './build-constants';

export default defineConfig({
  define: buildConstants({ mobile: true }),
  test: {
    include: ['ui/**/*.test.{ts,tsx}'],
    environment: 'jsdom',
    restoreMocks: true,
  },
});
