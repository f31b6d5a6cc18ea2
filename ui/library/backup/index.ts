export type { ImportCounts } from './backup';
export { exportBackup, importBackup, INVALID_BACKUP } from './backup';
export { OVERSIZED_BACKUP } from './bounds';
