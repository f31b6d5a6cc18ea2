import { animeAjaxUrl, fetchHtml, member, postForm, sourceBase } from '../../source';
import { parseAnimeDetail } from './detail-parser';
import { parseEpisodePage, readServerActions } from './episode-parser';
import { encodeId } from '../common';
import type { AnimeDetail, EpisodePage } from './records';

export async function fetchAnimeDetail(id: string, signal?: AbortSignal): Promise<AnimeDetail> {
  const doc = await fetchHtml(`${sourceBase('otakudesu')}/anime/${encodeId(id)}/`, signal);
  return parseAnimeDetail(doc, id);
}

/** The one-time value the endpoint wants with every player request; empty when unobtainable. */
async function fetchNonce(nonceAction: string, episodeUrl: string, signal?: AbortSignal): Promise<string> {
  if (nonceAction === '') return '';
  try {
    const nonce = member(await postForm(animeAjaxUrl(), [['action', nonceAction]], episodeUrl, signal), 'data');
    return typeof nonce === 'string' ? nonce : '';
  } catch (failure) {
    if (signal?.aborted) throw failure;
    return '';
  }
}

export async function fetchEpisode(id: string, signal?: AbortSignal): Promise<EpisodePage> {
  const base = sourceBase('otakudesu');
  const episodeUrl = `${base}/episode/${encodeId(id)}/`;
  const doc = await fetchHtml(episodeUrl, signal);
  const { serverAction, nonceAction } = readServerActions(doc);
  const nonce = await fetchNonce(nonceAction, episodeUrl, signal);
  return parseEpisodePage(doc, { id, episodeUrl, base, nonce, serverAction });
}
