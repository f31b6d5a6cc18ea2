import { elementText, lastSegment, listItems, posterOf, type AnimeListItem } from '../common';
import type { ListCard } from './records';

export type ListMode = 'ongoing' | 'completed';

const LEADING_INTEGER = /^\s*([+-]?\d+)/;

function leadingInteger(text: string | undefined): number | null {
  const digits = LEADING_INTEGER.exec(text ?? '')?.[1];
  return digits === undefined ? null : Number.parseInt(digits, 10);
}

function textOrNull(text: string | undefined): string | null {
  return text ? text : null;
}

/** Null for a card without id or title. */
export function toListItem(card: ListCard): AnimeListItem | null {
  if (!card.animeId || !card.title) return null;
  return {
    id: card.animeId,
    title: card.title,
    posterUrl: textOrNull(card.poster),
    latestEpisode: leadingInteger(card.episodes),
    releaseDay: textOrNull(card.releaseDay),
    latestReleaseDate: textOrNull(card.latestReleaseDate),
  };
}

export function toListItems(cards: ListCard[]): AnimeListItem[] {
  return cards.map(toListItem).filter((item): item is AnimeListItem => item !== null);
}

/** The cards of a ".venz" block of the front page or a status list. */
export function parseListBlock(block: Element | null | undefined, mode: ListMode): ListCard[] {
  if (!block) return [];
  return listItems(block, 'ul li').map((card) => ({
    title: elementText(card.querySelector('h2.jdlflm')),
    poster: posterOf(card.querySelector('.thumbz img')),
    episodes: elementText(card.querySelector('.epz'), /Episode (\S+)/),
    animeId: lastSegment(card.querySelector('.thumb a')?.getAttribute('href')),
    latestReleaseDate: elementText(card.querySelector('.newnime')),
    releaseDay: mode === 'ongoing' ? elementText(card.querySelector('.epztipe')) : undefined,
  }));
}

export function parseGenreCards(doc: Document): ListCard[] {
  return listItems(doc, '.page .col-anime').map((card) => ({
    title: elementText(card.querySelector('.col-anime-title')),
    poster: posterOf(card.querySelector('.col-anime-cover img')),
    episodes: elementText(card.querySelector('.col-anime-eps'), /(\S+) Eps/),
    animeId: lastSegment(card.querySelector('.col-anime-title a')?.getAttribute('href')),
  }));
}

const SUBTITLE_SUFFIX = /\s+(Subtitle Indonesia|Sub Indo)$/i;
const EPISODE_RANGE_SUFFIX = /\s*\(Episode[^)]*\)$/i;

export function parseSearchCards(doc: Document): ListCard[] {
  return listItems(doc, 'ul.chivsrc li').map((card) => {
    const link = card.querySelector('h2 a');
    return {
      title: elementText(link).replace(SUBTITLE_SUFFIX, '').replace(EPISODE_RANGE_SUFFIX, ''),
      poster: posterOf(card.querySelector('img')),
      animeId: lastSegment(link?.getAttribute('href')),
    };
  });
}
