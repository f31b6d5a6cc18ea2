export type { LibraryCounts } from './backup';
export { exportBackup, importBackup, INVALID_BACKUP, libraryCounts } from './backup';
export { OVERSIZED_BACKUP } from './bounds';
