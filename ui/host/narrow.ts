// Answers from the host enter as unknown and are checked before use.

export function asRecord(value: unknown, what: string): Record<string, unknown> {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) throw new Error(`Jawaban host tidak valid (${what}).`);
  return value as Record<string, unknown>;
}

export function field<T>(record: Record<string, unknown>, name: string, check: (value: unknown) => value is T): T {
  const value = record[name];
  if (!check(value)) throw new Error(`Jawaban host tidak valid (${name}).`);
  return value;
}

export const isString = (value: unknown): value is string => typeof value === 'string';
export const isNumber = (value: unknown): value is number => typeof value === 'number';
export const isBoolean = (value: unknown): value is boolean => typeof value === 'boolean';
export const isStringOrNull = (value: unknown): value is string | null => value === null || typeof value === 'string';
