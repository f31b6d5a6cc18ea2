import type { DefaultReadingMode, ReadingMode } from '../../library/reading-modes';

/** Manga is printed to be read right to left; manhwa and manhua, and anything unnamed, scroll. */
export function modeForType(type: string | null): ReadingMode {
  return type?.trim().toLowerCase() === 'manga' ? 'rtl' : 'strip';
}

/** The title's own choice first, then the global one, then the title's type. */
export function readingModeOf(
  titleChoice: ReadingMode | undefined,
  globalChoice: DefaultReadingMode,
  type: string | null,
): ReadingMode {
  if (titleChoice) return titleChoice;
  return globalChoice === 'auto' ? modeForType(type) : globalChoice;
}

/** The direction pages turn in; a spread reads as printed manga do. */
export function directionOf(mode: Exclude<ReadingMode, 'strip'>): 'rtl' | 'ltr' {
  return mode === 'ltr' ? 'ltr' : 'rtl';
}
