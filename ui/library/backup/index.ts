export type { LibraryCounts } from './backup';
export { exportBackup, importBackup, INVALID_BACKUP, libraryCounts } from './backup';
