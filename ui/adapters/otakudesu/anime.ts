import { fetchHtml, sourceBase } from '../../source';
import { ANIME_NOT_FOUND_TEXT, parseAnimeDetail } from './detail-parser';
import { EPISODE_NOT_FOUND_TEXT, parseEpisodePage, readServerActions } from './episode-parser';
import { encodeId } from '../common';
import { episodeNonce, startNonce } from './nonce';
import type { AnimeDetail, EpisodePage } from './records';

export async function fetchAnimeDetail(id: string, signal?: AbortSignal): Promise<AnimeDetail> {
  const doc = await fetchHtml(`${sourceBase('otakudesu')}/anime/${encodeId(id)}/`, signal, ANIME_NOT_FOUND_TEXT);
  return parseAnimeDetail(doc, id);
}

export async function fetchEpisode(id: string, signal?: AbortSignal): Promise<EpisodePage> {
  const base = sourceBase('otakudesu');
  const episodeUrl = `${base}/episode/${encodeId(id)}/`;
  const early = startNonce(episodeUrl, signal);
  const doc = await fetchHtml(episodeUrl, signal, EPISODE_NOT_FOUND_TEXT);
  const { serverAction, nonceAction } = readServerActions(doc);
  const nonce = await episodeNonce(nonceAction, early, episodeUrl, signal);
  return parseEpisodePage(doc, { id, episodeUrl, base, nonce, serverAction });
}
