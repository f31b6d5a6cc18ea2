import { describe, expect, it } from 'vitest';
import { page } from '../testing/page';
import { ANIME_NOT_FOUND_TEXT, parseAnimeDetail } from './detail-parser';
import animeHtml from './fixtures/anime-rezero.html?raw';

describe('parseAnimeDetail', () => {
  const detail = parseAnimeDetail(page(animeHtml), 'rezero-s3-sub-indo');

  it('reads the facts, keeping every colon after the first in a value', () => {
    expect(detail).toMatchObject({
      id: 'rezero-s3-sub-indo',
      title: 'Re:Zero kara Hajimeru Isekai Seikatsu Season 3',
      japaneseTitle: 'Re:ゼロから始める異世界生活 3rd season',
      posterUrl: 'https://otakudesu.blog/wp-content/uploads/2024/10/ReZero-S3.jpg',
      score: '8.23',
      type: 'TV',
      status: 'Completed',
      totalEpisodes: '16',
      duration: '23 Menit',
      aired: 'Okt 02, 2024',
      studios: 'White Fox',
    });
  });

  it('reads genres and non-empty synopsis paragraphs', () => {
    expect(detail.genres.map((genre) => genre.id)).toEqual(['drama', 'fantasy', 'psychological', 'thriller']);
    expect(detail.synopsis).toHaveLength(2);
  });

  it('takes the episode section after the batch section, shortening titles to "Episode N"', () => {
    expect(detail.episodes).toEqual([
      { id: 'rzero-s3-episode-16-sub-indo', title: 'Episode 16' },
      { id: 'rzero-s3-episode-15-sub-indo', title: 'Episode 15' },
      { id: 'rzero-s3-ova-sub-indo', title: 'OVA' },
      { id: 'rzero-s3-episode-1-sub-indo', title: 'Episode 1' },
    ]);
  });

  it('dates the newest episode from the first listed one with a link', () => {
    expect(detail.newestEpisodeDate).toBe('2025-03-26');
    const doc = page(animeHtml);
    doc.querySelector('a[href*="episode-16"]')?.removeAttribute('href');
    expect(parseAnimeDetail(doc, 'x').newestEpisodeDate).toBe('2025-03-19');
  });

  it('falls back to the first heading and null facts when the info block is missing', () => {
    const doc = page(animeHtml);
    doc.querySelector('.infozingle')?.remove();
    const bare = parseAnimeDetail(doc, 'x');
    expect(bare.title).toBe('Re:Zero kara Hajimeru Isekai Seikatsu Season 3 Subtitle Indonesia');
    expect([bare.score, bare.studios, bare.genres]).toEqual([null, null, []]);
  });

  it('keeps the decimal part of a half episode', () => {
    const list = `<h1>Judul</h1><div class="smokelister">Episode List</div><ul>
      <li><a href="/episode/x-episode-13/">X Episode 13 Subtitle Indonesia</a></li>
      <li><a href="/episode/x-episode-12-5/">X Episode 12.5 Subtitle Indonesia</a></li>
      <li><a href="/episode/x-episode-12/">X Episode 12 Subtitle Indonesia</a></li></ul>`;
    expect(parseAnimeDetail(page(list), 'x').episodes.map((episode) => episode.title)).toEqual([
      'Episode 13',
      'Episode 12.5',
      'Episode 12',
    ]);
  });

  it('gives no episodes without an episode header, even when the batch header has links', () => {
    const batchOnly = `<h1>Judul</h1><div class="smokelister">Batch Episode</div>
      <ul><li><a href="/batch/x-batch-sub-indo/">X Episode 1 – 12 [BATCH]</a></li></ul>`;
    expect(parseAnimeDetail(page(batchOnly), 'x').episodes).toEqual([]);
  });

  it('raises the not-found text with status 404 for a page without a title', () => {
    expect(() => parseAnimeDetail(page('<html><body><div class="venser"></div></body></html>'), 'x')).toThrow(
      expect.objectContaining({ name: 'ApiError', message: ANIME_NOT_FOUND_TEXT, status: 404 }),
    );
  });
});
