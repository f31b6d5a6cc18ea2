import { useQuery, useQueryClient } from '@tanstack/react-query';
import { ArrowLeft, ChevronLeft, ChevronRight, SkipForward } from 'lucide-react';
import { useEffect, useMemo, useState } from 'react';
import { Link, useParams } from 'react-router-dom';
import { episodeNumberOf, pagePath, watchPath, type StreamSource } from '../../adapters/common';
import {
  animeDetailQuery,
  episodeQuery,
  fallbackEpisodeQuery,
  preferredStreamIndex,
  streamQuery,
  type AnimeDetail,
  type EpisodePage,
  type StreamServer,
} from '../../adapters/catalogue';
import { FramePlayer } from '../../components/player/FramePlayer';
import { PlayerBox, PlayerMessage } from '../../components/player/PlayerBox';
import { usePlaybackFailure } from '../../components/player/usePlaybackFailure';
import { VideoPlayer } from '../../components/player/VideoPlayer';
import { warmVideoOrigin } from '../../components/player/videoOrigin';
import { recordEpisodeWatched, setSeenEpisodeCount, useLibrary } from '../../library';
import { ErrorBox } from '../../components/ErrorBox';
import { ProgressStrip } from '../../components/ProgressStrip';
import { QueryView } from '../../components/QueryView';
import { EpisodePanel } from './EpisodePanel';
import { MISSING_COMPONENT_TEXT } from '../../components/player/messages';
import { UNPLAYABLE_TEXT } from './messages';
import { ServerPanel } from './ServerPanel';
import { chosenServer, fallbackEpisodeNumber, nextServer, recordedEpisodeTitle } from './watchRules';
import './watch.css';

export function WatchPage() {
  const { episodeId = '' } = useParams();
  const episode = useQuery(episodeQuery(episodeId));
  // The episode's video is a few round trips away; its host's connection can be ready by then.
  useEffect(warmVideoOrigin, [episodeId]);
  return (
    <QueryView query={episode} placeholder={<WatchPlaceholder />}>
      {(data) => <WatchView episode={data} />}
    </QueryView>
  );
}

function WatchPlaceholder() {
  return (
    <div className="watch-layout" aria-hidden="true">
      <div className="skeleton watch-placeholder__player" />
      <div className="skeleton watch-placeholder__side" />
    </div>
  );
}

/** Puts the episode at the head of the history once both it and its anime are known. */
function useRecordOpening(episode: EpisodePage, detail: AnimeDetail | undefined, detailUpdatedAt: number) {
  useEffect(() => {
    if (!detail) return;
    recordEpisodeWatched(detail.id, detail.title, detail.posterUrl, episode.id, recordedEpisodeTitle(detail, episode));
    setSeenEpisodeCount(detail.id, detail.episodes.length);
  }, [episode, detail, detailUpdatedAt]);
}

/**
 * The direct-video element's key. The one made while the chosen server's stream resolved plays its
 * first answer; a stream resolved again after an error gets a fresh element even at the same address.
 */
function usePlayerKey(token: string | null, updatedAt: number): string {
  const [first, setFirst] = useState({ token, updatedAt });
  const adopting = first.token !== token || first.updatedAt === 0;
  if (adopting && (first.token !== token || first.updatedAt !== updatedAt)) setFirst({ token, updatedAt });
  const firstAt = adopting ? updatedAt : first.updatedAt;
  return `${token}:${updatedAt === firstAt ? 'first' : updatedAt}`;
}

/** The chosen server's direct-video address the moment its stream resolves, ahead of the page's render. */
function useEarlyVideoUrl(server: StreamServer | null): Promise<string | null> | null {
  const client = useQueryClient();
  return useMemo(
    () =>
      server === null
        ? null
        : client.fetchQuery(streamQuery(server)).then(
            (source) => (source.kind === 'video' ? source.url : null),
            () => null,
          ),
    [client, server],
  );
}

function WatchView({ episode }: { episode: EpisodePage }) {
  const library = useLibrary();
  const detail = useQuery(animeDetailQuery(episode.animeId));
  const [manual, setManual] = useState<StreamServer | null>(null);
  const [fallbackWanted, setFallbackWanted] = useState(false);
  // The second source's player the user picked; until then the one nearest the preferred quality.
  const [fallbackPick, setFallbackPick] = useState<number | null>(null);
  const [tried, setTried] = useState<ReadonlySet<string>>(new Set());
  useRecordOpening(episode, detail.data, detail.dataUpdatedAt);

  const chosen = chosenServer(episode, manual, library.preferredQuality);
  const stream = useQuery(streamQuery(chosen));
  const earlyUrl = useEarlyVideoUrl(chosen);
  const playerKey = usePlayerKey(chosen?.token ?? null, stream.dataUpdatedAt);
  const { unplayable, missingComponent, onVideoError, clearErrors } = usePlaybackFailure(() => void stream.refetch());
  const episodeNumber = fallbackEpisodeNumber(episode.title);
  const anime = detail.data;
  const fallbackOffered = anime !== undefined && episodeNumber !== null;
  const fallbackOn = fallbackWanted && fallbackOffered;
  const fallback = useQuery(fallbackEpisodeQuery(fallbackOn ? anime.title : null, episodeNumber));
  const fallbackStreams = fallbackOn && fallback.data ? fallback.data.streams : null;
  const fallbackIndex = fallbackPick ?? preferredStreamIndex(fallbackStreams ?? [], library.preferredQuality);
  const switchFallbackOff = () => {
    setFallbackWanted(false);
    setFallbackPick(null);
  };

  const chooseServer = (server: StreamServer) => {
    setManual(server);
    switchFallbackOff();
    clearErrors();
  };
  const following = chosen ? nextServer(episode.servers, chosen, tried) : null;
  const moveOn = () => {
    if (!chosen || !following) return;
    setTried(new Set(tried).add(chosen.token));
    chooseServer(following);
  };

  const playsVideo = !fallbackOn && chosen !== null && stream.data?.kind === 'video' && !unplayable;
  const watched = new Set(library.watchedEpisodeIds);

  const videoPlayer = (url: string | null) => (
    <VideoPlayer
      key={playerKey}
      url={url}
      early={earlyUrl}
      episodeId={episode.id}
      nextEpisodeId={episode.nextEpisodeId}
      previousEpisodeId={episode.prevEpisodeId}
      onError={onVideoError}
    />
  );

  const box = () => {
    if (fallbackOn) {
      if (fallback.isPending) return <PlayerMessage>Mencari episode ini di oploverz…</PlayerMessage>;
      if (fallback.isError)
        return (
          <div className="player-box__failure">
            <ErrorBox message={fallback.error.message} onRetry={() => void fallback.refetch()} className="" />
          </div>
        );
      if (fallback.data === null) return <PlayerMessage>Episode ini tidak ditemukan di oploverz.</PlayerMessage>;
      const stream = fallback.data.streams[fallbackIndex] ?? fallback.data.streams[0];
      return stream ? <FramePlayer url={stream.url} title={fallback.data.title} /> : null;
    }
    if (chosen) {
      if (stream.isPending)
        return (
          <>
            <PlayerMessage>{`Memuat server ${chosen.name}…`}</PlayerMessage>
            {videoPlayer(null)}
          </>
        );
      if (stream.isError || unplayable) {
        return (
          <div className="player-box__failure">
            <ErrorBox
              message={stream.isError ? stream.error.message : UNPLAYABLE_TEXT}
              onRetry={
                stream.isFetching
                  ? undefined
                  : () => {
                      clearErrors();
                      void stream.refetch();
                    }
              }
              className=""
            >
              {following ? (
                <button type="button" className="btn btn-primary btn-sm" onClick={moveOn}>
                  <SkipForward size={16} aria-hidden="true" />
                  {`Coba ${following.name} ${following.quality}`.trim()}
                </button>
              ) : null}
            </ErrorBox>
            {missingComponent ? <p className="player-box__hint">{MISSING_COMPONENT_TEXT}</p> : null}
          </div>
        );
      }
    }
    const ownPlayer: StreamSource | null = episode.defaultStreamUrl
      ? { kind: 'embed', url: episode.defaultStreamUrl }
      : null;
    const source = chosen ? stream.data : ownPlayer;
    if (source?.kind === 'video') return videoPlayer(source.url);
    if (source?.kind === 'embed') return <FramePlayer url={source.url} title={episode.title} />;
    return <PlayerMessage>Tidak ada server yang bisa diputar untuk episode ini.</PlayerMessage>;
  };

  return (
    <div className="watch-layout">
      <div className="watch-main">
        <PlayerBox>{box()}</PlayerBox>
        {fallbackOn && fallback.data ? (
          <p className="watch-caption">{`Diputar dari oploverz: ${fallback.data.title}`}</p>
        ) : null}
        <div className="watch-heading">
          <div className="watch-heading__text">
            <h1 className="watch-heading__title">{episode.title}</h1>
            <ProgressStrip
              className="watch-heading__strip"
              current={episodeNumberOf(episode.title) ?? null}
              progress={library.progress[episode.id] ?? null}
              hasNext={episode.nextEpisodeId !== null && !watched.has(episode.nextEpisodeId)}
            />
            {episode.animeId ? (
              <Link to={pagePath(episode.animeId)} className="link-quiet watch-heading__back">
                <ArrowLeft size={16} aria-hidden="true" />
                {anime ? `${anime.title} · semua episode` : 'Semua episode'}
              </Link>
            ) : null}
          </div>
          <nav aria-label="Navigasi episode" className="watch-heading__nav">
            {episode.prevEpisodeId ? (
              <Link to={watchPath(episode.prevEpisodeId)} className="btn btn-secondary">
                <ChevronLeft size={18} aria-hidden="true" /> Sebelumnya
              </Link>
            ) : null}
            {episode.nextEpisodeId ? (
              <Link to={watchPath(episode.nextEpisodeId)} className="btn btn-primary">
                Berikutnya <ChevronRight size={18} aria-hidden="true" />
              </Link>
            ) : null}
          </nav>
        </div>
      </div>
      <aside className="watch-side">
        <ServerPanel
          servers={episode.servers}
          chosen={fallbackOn ? null : chosen}
          onChoose={chooseServer}
          fallbackOffered={fallbackOffered}
          fallbackOn={fallbackOn}
          fallbackStreams={fallbackStreams}
          fallbackIndex={fallbackIndex}
          onFallback={() => setFallbackWanted(true)}
          onFallbackStream={setFallbackPick}
          canReturnToDefault={episode.defaultStreamUrl !== null && (manual !== null || fallbackOn)}
          onReturnToDefault={() => {
            setManual(null);
            switchFallbackOff();
            clearErrors();
          }}
          showKeys={playsVideo}
        />
        {anime && anime.episodes.length > 1 ? (
          <EpisodePanel episodes={anime.episodes} watched={watched} currentId={episode.id} />
        ) : null}
      </aside>
    </div>
  );
}
