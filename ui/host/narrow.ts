// Outside input (host answers, source JSON, stored and imported data) enters as unknown and is
// narrowed here before use. Members are read as own properties, so inherited names such as
// "constructor" or "__proto__" never pass for data.

export type Fields = Readonly<Record<string, unknown>>;

/** The value as a plain object's fields; null for anything else, arrays included. */
export function fieldsOf(value: unknown): Fields | null {
  return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Fields) : null;
}

export function own(fields: Fields, name: string): unknown {
  return Object.hasOwn(fields, name) ? fields[name] : undefined;
}

/** A member of a parsed JSON object; undefined when `value` is no object or lacks it. */
export function member(value: unknown, name: string): unknown {
  const fields = fieldsOf(value);
  return fields ? own(fields, name) : undefined;
}

export function asRecord(value: unknown, what: string): Record<string, unknown> {
  const fields = fieldsOf(value);
  if (!fields) throw new Error(`Jawaban host tidak valid (${what}).`);
  return fields as Record<string, unknown>;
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
export const nonEmptyString = (value: unknown): value is string => typeof value === 'string' && value.length > 0;
export const finiteNumber = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);
