// The anime source dates episodes like "26 Mar, 25" or "02 Okt, 24": Indonesian month
// abbreviations (English ones turn up too) and a two-digit year.

const MONTHS: Readonly<Record<string, number>> = {
  jan: 1,
  feb: 2,
  mar: 3,
  apr: 4,
  mei: 5,
  may: 5,
  jun: 6,
  jul: 7,
  agu: 8,
  agt: 8,
  aug: 8,
  sep: 9,
  okt: 10,
  oct: 10,
  nov: 11,
  des: 12,
  dec: 12,
};

const SOURCE_DATE = /^(\d{1,2})\s+([a-z]{3})[a-z]*\.?,?\s*(\d{2}|\d{4})$/i;

const pad = (value: number) => String(value).padStart(2, '0');

/** The date as "YYYY-MM-DD", or null for a text that is not such a date. */
export function parseReleaseDate(text: string): string | null {
  const match = SOURCE_DATE.exec(text.trim());
  if (!match) return null;
  const [, dayText = '', monthText = '', yearText = ''] = match;
  const key = monthText.toLowerCase();
  const month = Object.hasOwn(MONTHS, key) ? MONTHS[key] : undefined;
  const day = Number(dayText);
  const year = yearText.length === 2 ? 2000 + Number(yearText) : Number(yearText);
  if (month === undefined || day < 1) return null;
  // Rejects days the month does not have (31 Feb) instead of rolling into the next month.
  const check = new Date(Date.UTC(year, month - 1, day));
  if (check.getUTCMonth() !== month - 1) return null;
  return `${year}-${pad(month)}-${pad(day)}`;
}
