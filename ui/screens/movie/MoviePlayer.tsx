import type { MovieDetail } from '../../adapters/catalogue';
import { ErrorBox } from '../../components/ErrorBox';
import { FramePlayer } from '../../components/player/FramePlayer';
import { HostChips } from '../../components/player/HostChips';
import { PlayerBox, PlayerFailure, PlayerMessage } from '../../components/player/PlayerBox';
import { VideoPlayer } from '../../components/player/VideoPlayer';
import type { useMoviePlayer } from './useMoviePlayer';

interface MoviePlayerProps {
  movie: MovieDetail;
  player: ReturnType<typeof useMoviePlayer>;
}

/** The player box, the hosts to choose from, and where the movie plays from. */
export function MoviePlayer({ movie, player }: MoviePlayerProps) {
  const { box, video, streams } = player;
  const content = () => {
    switch (box.kind) {
      case 'loading':
        return <PlayerMessage>{box.message}</PlayerMessage>;
      case 'failed':
        return (
          <PlayerFailure>
            <ErrorBox message={box.message} onRetry={player.retry} className="" />
          </PlayerFailure>
        );
      case 'unplayable':
        return (
          <PlayerFailure missingComponent={box.missingComponent}>
            <PlayerMessage>{box.message}</PlayerMessage>
          </PlayerFailure>
        );
      case 'video':
        return (
          <VideoPlayer
            key={video.key}
            url={box.url}
            episodeId={video.episodeId}
            nextEpisodeId={null}
            onError={video.onError}
          />
        );
      case 'frame':
        return <FramePlayer url={box.url} title={movie.title} />;
      case 'nothing':
        return null;
    }
  };
  return (
    <section aria-label="Pemutar">
      <PlayerBox>{content()}</PlayerBox>
      {streams.length > 1 ? (
        <div className="movie-servers">
          <span className="movie-servers__label">Server</span>
          <HostChips
            streams={streams.map((stream) => ({ url: stream.embedUrl, quality: stream.quality }))}
            selected={player.playingIndex}
            onSelect={player.pick}
          />
        </div>
      ) : null}
      <p className="movie-source">Diputar dari oploverz.</p>
    </section>
  );
}
