/** The running version, written in by the build from package.json, as the host's is. */
export const APP_VERSION = __APP_VERSION__;

function pieces(version: string): number[] {
  return version.split('.').map(Number);
}

/** Compares the first three numeric pieces; a piece that is not a number never counts as newer. */
export function isNewerVersion(candidate: string, current: string): boolean {
  const next = pieces(candidate.startsWith('v') ? candidate.slice(1) : candidate);
  const now = pieces(current);
  for (let position = 0; position < 3; position += 1) {
    const a = next[position] ?? 0;
    const b = now[position] ?? 0;
    if (a !== b) return a > b;
  }
  return false;
}
