import { readPage, sourceBase } from '../../source';
import { ANIME_NOT_FOUND_TEXT, parseAnimeDetail } from './detail-parser';
import { EPISODE_NOT_FOUND_TEXT, parseEpisodePage, readServerActions } from './episode-parser';
import { encodeId } from '../common';
import { episodeNonce, startNonce } from './nonce';
import type { AnimeDetail, EpisodePage } from './records';

export async function fetchAnimeDetail(id: string, signal?: AbortSignal): Promise<AnimeDetail> {
  return readPage(
    `${sourceBase('otakudesu')}/anime/${encodeId(id)}/`,
    signal,
    (doc) => parseAnimeDetail(doc, id),
    ANIME_NOT_FOUND_TEXT,
  );
}

export async function fetchEpisode(id: string, signal?: AbortSignal): Promise<EpisodePage> {
  const base = sourceBase('otakudesu');
  const episodeUrl = `${base}/episode/${encodeId(id)}/`;
  const early = startNonce(episodeUrl, signal);
  return readPage(
    episodeUrl,
    signal,
    async (doc) => {
      const { serverAction, nonceAction } = readServerActions(doc);
      const nonce = await episodeNonce(nonceAction, early, episodeUrl, signal);
      return parseEpisodePage(doc, { id, episodeUrl, base, nonce, serverAction });
    },
    EPISODE_NOT_FOUND_TEXT,
  );
}
