/** The comparison form of a title: lower case, no subtitle tags, only a-z and 0-9. */
export function normalizeTitle(text: string): string {
  return text
    .toLowerCase()
    .replaceAll('subtitle indonesia', '')
    .replaceAll('sub indo', '')
    .replace(/[^a-z0-9]/g, '');
}

const SUFFIX =
  /\s+(season\s*\d+|\d+(st|nd|rd|th)\s+season|s\d+|part\s*\d+|(the\s+)?final\s+season|movie|ova|ona|special|bd)\b.*$/i;

/** The series name without what follows a colon and without season, part and format suffixes. */
export function baseTitle(text: string): string {
  const beforeColon = text.split(':', 1)[0] ?? '';
  return beforeColon.replace(SUFFIX, '').trim();
}

function pairsOf(text: string): string[] {
  const pairs: string[] = [];
  for (let i = 0; i + 1 < text.length; i++) pairs.push(text.slice(i, i + 2));
  return pairs;
}

/** 2 for equal titles, 1 when one contains the other, else the Dice coefficient of character pairs. */
export function titleSimilarity(a: string, b: string): number {
  if (a === '' || b === '') return 0;
  if (a === b) return 2;
  if (a.includes(b) || b.includes(a)) return 1;
  const pairsA = pairsOf(a);
  const pairsB = pairsOf(b);
  if (pairsA.length === 0 || pairsB.length === 0) return 0;
  const unused = new Map<string, number>();
  for (const pair of pairsB) unused.set(pair, (unused.get(pair) ?? 0) + 1);
  let shared = 0;
  for (const pair of pairsA) {
    const left = unused.get(pair) ?? 0;
    if (left > 0) {
      unused.set(pair, left - 1);
      shared++;
    }
  }
  return (2 * shared) / (pairsA.length + pairsB.length);
}
