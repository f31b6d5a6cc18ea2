import { ApiError } from '../../source';
import { parseListBlock, toListItems, type ListMode } from './cards';
import { elementText, listItems, namedLinks, type AnimeListItem, type NamedLink } from '../common';
import type { HomeLists, ScheduleDay } from './records';

export const HOME_UNREADABLE_TEXT = 'Beranda sumber anime tidak bisa dibaca.';
export const GENRES_UNREADABLE_TEXT = 'Daftar genre tidak bisa dibaca.';
export const SCHEDULE_UNREADABLE_TEXT = 'Jadwal rilis tidak bisa dibaca.';

export function parseHome(doc: Document): HomeLists {
  const [ongoingBlock, completedBlock] = listItems(doc, '.venz');
  const ongoing = parseListBlock(ongoingBlock, 'ongoing');
  const completed = parseListBlock(completedBlock, 'completed');
  // Counted before dropping: cards without links are a page we can read, just an empty one.
  if (ongoing.length === 0 && completed.length === 0) throw new ApiError(HOME_UNREADABLE_TEXT);
  return { ongoing: toListItems(ongoing), completed: toListItems(completed) };
}

/** The first ".venz" block of a status list page. */
export function parseStatusList(doc: Document, mode: ListMode): AnimeListItem[] {
  return toListItems(parseListBlock(doc.querySelector('.venz'), mode));
}

export function parseGenres(doc: Document): NamedLink[] {
  const genres = namedLinks(listItems(doc, 'ul.genres li a'));
  if (genres.length === 0) throw new ApiError(GENRES_UNREADABLE_TEXT);
  return genres;
}

export function parseSchedule(doc: Document): ScheduleDay[] {
  const days = listItems(doc, '.kglist321')
    .map((day) => ({ day: elementText(day.querySelector('h2')), anime: namedLinks(listItems(day, 'ul li a')) }))
    .filter((day) => day.day !== '');
  if (days.length === 0) throw new ApiError(SCHEDULE_UNREADABLE_TEXT);
  return days;
}
