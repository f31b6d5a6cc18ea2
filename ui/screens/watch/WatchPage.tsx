import { useQuery } from '@tanstack/react-query';
import { useEffect } from 'react';
import { useParams } from 'react-router-dom';
import { animeDetailQuery, episodeQuery, type AnimeDetail, type EpisodePage } from '../../adapters/catalogue';
import { warmVideoOrigin } from '../../components/player/videoOrigin';
import { recordEpisodeWatched, setSeenEpisodeCount, useLibrary } from '../../library';
import { QueryView } from '../../components/QueryView';
import { EpisodePanel } from './EpisodePanel';
import { ServerPanel } from './ServerPanel';
import { useWatchPlayer } from './useWatchPlayer';
import { WatchHeading } from './WatchHeading';
import { WatchPlayerBox } from './WatchPlayerBox';
import { recordedEpisodeTitle } from './watchRules';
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

function WatchView({ episode }: { episode: EpisodePage }) {
  const library = useLibrary();
  const detail = useQuery(animeDetailQuery(episode.animeId));
  useRecordOpening(episode, detail.data, detail.dataUpdatedAt);
  const player = useWatchPlayer(episode, detail.data, library.preferredQuality);
  const anime = detail.data;
  const watched = new Set(library.watchedEpisodeIds);

  return (
    <div className="watch-layout">
      <div className="watch-main">
        <WatchPlayerBox episode={episode} player={player} />
        {player.fallbackFound ? (
          <p className="watch-caption">{`Diputar dari oploverz: ${player.fallbackFound.title}`}</p>
        ) : null}
        <WatchHeading
          episode={episode}
          anime={anime}
          progress={library.progress[episode.id] ?? null}
          watched={watched}
        />
      </div>
      <aside className="watch-side">
        <ServerPanel servers={episode.servers} {...player.choices} showKeys={player.box.kind === 'video'} />
        {anime && anime.episodes.length > 1 ? (
          <EpisodePanel episodes={anime.episodes} watched={watched} currentId={episode.id} />
        ) : null}
      </aside>
    </div>
  );
}
