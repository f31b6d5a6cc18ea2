export type { ImportCounts } from './backup';
export { exportBackup, importBackup, INVALID_BACKUP } from './backup';
export { MAX_BACKUP_BYTES, OVERSIZED_BACKUP } from './bounds';
