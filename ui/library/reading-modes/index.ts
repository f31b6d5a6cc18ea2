export type { DefaultReadingMode, ReadingMode, ReadingModes } from './reading-modes';
export {
  getReadingModes,
  holdsNoChoice,
  importReadingModes,
  loadReadingModes,
  READING_MODES_KEY,
  setDefaultReadingMode,
  setTitleReadingMode,
  useReadingModes,
} from './reading-modes';
