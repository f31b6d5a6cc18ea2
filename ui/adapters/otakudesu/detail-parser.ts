import { ApiError } from '../../source';
import { elementText, lastSegment, listItems, namedLinks, parseReleaseDate, posterOf, type NamedLink } from '../common';
import type { AnimeDetail } from './records';

export const ANIME_NOT_FOUND_TEXT = 'Anime tidak ditemukan.';

/** "Label: value" paragraphs keyed by lower-cased label; the value keeps any further colons. */
function readInfo(doc: Document): Map<string, string> {
  const info = new Map<string, string>();
  for (const paragraph of listItems(doc, '.infozingle p')) {
    const [label = '', ...rest] = (paragraph.textContent ?? '').split(':');
    const value = rest.join(':').trim();
    if (label.trim() !== '' && value !== '') info.set(label.trim().toLowerCase(), value);
  }
  return info;
}

// The decimal part stays, or a half episode would be titled like the whole one before it.
const EPISODE_NUMBER = /Episode\s+(\d+(?:\.\d+)?)/;

/** The list after the first "episode" header that is not the batch header. */
function episodeList(doc: Document): Element | null {
  const header = listItems(doc, '.smokelister').find((candidate) => {
    const text = (candidate.textContent ?? '').toLowerCase();
    return text.includes('episode') && !text.includes('batch');
  });
  return header?.nextElementSibling ?? null;
}

function parseEpisodes(list: Element | null): NamedLink[] {
  const episodes: NamedLink[] = [];
  for (const link of list ? listItems(list, 'li a') : []) {
    const id = lastSegment(link.getAttribute('href'));
    const text = elementText(link);
    const number = EPISODE_NUMBER.exec(text)?.[1];
    if (id) episodes.push({ id, title: number === undefined ? text : `Episode ${number}` });
  }
  return episodes;
}

/** The date beside the first listed episode that has a link, the newest one. */
function newestEpisodeDate(list: Element | null): string | null {
  const newest = (list ? listItems(list, 'li') : []).find((item) =>
    lastSegment(item.querySelector('a')?.getAttribute('href')),
  );
  return parseReleaseDate(elementText(newest?.querySelector('.zeebr')));
}

export function parseAnimeDetail(doc: Document, id: string): AnimeDetail {
  const info = readInfo(doc);
  const fact = (label: string) => info.get(label) ?? null;
  const title = fact('judul') ?? elementText(doc.querySelector('h1'));
  const list = episodeList(doc);
  if (title === '') throw new ApiError(ANIME_NOT_FOUND_TEXT, 404);
  return {
    id,
    title,
    japaneseTitle: fact('japanese'),
    posterUrl: posterOf(doc.querySelector('.fotoanime img')) || null,
    score: fact('skor'),
    type: fact('tipe'),
    status: fact('status'),
    totalEpisodes: fact('total episode'),
    duration: fact('durasi'),
    aired: fact('tanggal rilis'),
    studios: fact('studio'),
    genres: namedLinks(listItems(doc, ".infozingle a[href*='/genres/']")),
    synopsis: listItems(doc, '.sinopc p')
      .map((p) => elementText(p))
      .filter((text) => text !== ''),
    episodes: parseEpisodes(list),
    newestEpisodeDate: newestEpisodeDate(list),
  };
}
