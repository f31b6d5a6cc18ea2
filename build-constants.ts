import { readFileSync } from 'node:fs';

// The version lives in package.json alone; the host's build reads it from there too.
const { version } = JSON.parse(readFileSync(new URL('./package.json', import.meta.url), 'utf8')) as { version: string };

/**
 * Values the interface's bundler writes into the code. The desktop build says it is no mobile
 * build, so the mobile branches fold away; the unit tests keep them to test both ways.
 */
export function buildConstants({ mobile }: { mobile: boolean }): Record<string, string> {
  return { __APP_VERSION__: JSON.stringify(version), __MOBILE_BUILD__: JSON.stringify(mobile) };
}
