import { describe, expect, it } from 'vitest';
import { arrangeTitles, foldedText, statusOf, type ListedTitle, type ListView } from './arrange';

const item = (title: string, fields: Partial<ListedTitle> = {}): ListedTitle => ({
  title,
  openedAt: null,
  addedAt: null,
  newCount: 0,
  status: null,
  ...fields,
});

// In library order: the most recently added first.
const titles = [
  item('Ōkami Kakushi', { addedAt: 40, openedAt: 10, status: 'complete' }),
  item('naruto', { addedAt: 30, newCount: 2, status: 'ongoing' }),
  item('Episode 10', { addedAt: 20, openedAt: 30, newCount: 5 }),
  item('Episode 9', { addedAt: 10, openedAt: 20, status: 'ongoing' }),
];
const order = (view: ListView, search = '') => arrangeTitles(titles, view, search).map((entry) => entry.title);

describe('arrangeTitles', () => {
  it.each<[string, ListView, string[]]>([
    [
      'by title, case and accents aside, numbers as numbers',
      { sort: 'title', filter: 'all' },
      ['Episode 9', 'Episode 10', 'naruto', 'Ōkami Kakushi'],
    ],
    [
      'by the last opened, never opened last',
      { sort: 'opened', filter: 'all' },
      ['Episode 10', 'Episode 9', 'Ōkami Kakushi', 'naruto'],
    ],
    ['by date added', { sort: 'added', filter: 'all' }, ['Ōkami Kakushi', 'naruto', 'Episode 10', 'Episode 9']],
    [
      'new releases first, the rest in library order',
      { sort: 'new', filter: 'all' },
      ['Episode 10', 'naruto', 'Ōkami Kakushi', 'Episode 9'],
    ],
    ['ongoing only', { sort: 'added', filter: 'ongoing' }, ['naruto', 'Episode 9']],
    ['complete only', { sort: 'added', filter: 'complete' }, ['Ōkami Kakushi']],
    ['with new episodes only', { sort: 'title', filter: 'new' }, ['Episode 10', 'naruto']],
  ])('%s', (_, view, expected) => {
    expect(order(view)).toEqual(expected);
  });

  it.each([
    ['okami', ['Ōkami Kakushi']],
    ['  NARU ', ['naruto']],
    ['episode 1', ['Episode 10']],
    ['', ['Ōkami Kakushi', 'naruto', 'Episode 10', 'Episode 9']],
    ['bleach', []],
  ])('searching %j finds %j', (search, expected) => {
    expect(order({ sort: 'added', filter: 'all' }, search)).toEqual(expected);
  });

  it('does not change the list it is given', () => {
    const copy = [...titles];
    arrangeTitles(titles, { sort: 'title', filter: 'all' }, '');
    expect(titles).toEqual(copy);
  });
});

describe('statusOf and foldedText', () => {
  it.each([
    ['Ongoing', 'ongoing'],
    [' Sedang Tayang', 'ongoing'],
    ['Completed', 'complete'],
    ['Tamat', 'complete'],
    ['End', 'complete'],
    ['Hiatus', null],
    [null, null],
  ])('status %j is %s', (text, status) => {
    expect(statusOf(text)).toBe(status);
  });

  it('folds accents and Indonesian case', () => {
    expect(foldedText('Pokémon SHŌNEN')).toBe('pokemon shonen');
  });
});
