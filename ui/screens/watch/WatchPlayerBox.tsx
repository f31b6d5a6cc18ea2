import { SkipForward } from 'lucide-react';
import { Link } from 'react-router-dom';
import { watchPath } from '../../adapters/common';
import type { EpisodePage } from '../../adapters/catalogue';
import { ErrorBox } from '../../components/ErrorBox';
import { FramePlayer } from '../../components/player/FramePlayer';
import { MISSING_COMPONENT_TEXT, PLAYER_LOADING_TEXT } from '../../components/player/messages';
import { PlayerBox, PlayerFailure, PlayerMessage } from '../../components/player/PlayerBox';
import { VideoPlayer } from '../../components/player/VideoPlayer';
import { countdownText } from './messages';
import type { useWatchPlayer } from './useWatchPlayer';

interface WatchPlayerBoxProps {
  episode: EpisodePage;
  player: ReturnType<typeof useWatchPlayer>;
}

export function WatchPlayerBox({ episode, player }: WatchPlayerBoxProps) {
  const { box, video, frame, retry, notice } = player;
  // The same element, by its key, waits hidden while the stream resolves and then plays it.
  const videoPlayer = (url: string | null) => (
    <VideoPlayer
      key={video.key}
      url={url}
      early={video.early}
      episodeId={episode.id}
      nextEpisodeId={episode.nextEpisodeId}
      previousEpisodeId={episode.prevEpisodeId}
      startAt={video.startAt}
      onError={video.onError}
      onEnded={video.onEnded}
    />
  );
  const content = () => {
    switch (box.kind) {
      case 'loading':
        return (
          <>
            <PlayerMessage>{box.message}</PlayerMessage>
            {box.videoWaits ? videoPlayer(null) : null}
          </>
        );
      case 'switching':
        return <PlayerMessage>{PLAYER_LOADING_TEXT}</PlayerMessage>;
      case 'failed':
        return (
          <PlayerFailure missingComponent={box.missingComponent}>
            <ErrorBox message={box.message} onRetry={box.retry ? retry[box.retry] : undefined} className="" />
          </PlayerFailure>
        );
      case 'video':
        return (
          <>
            {videoPlayer(box.url)}
            {box.countdown ? <NextEpisodeCard {...box.countdown} onCancel={player.countdown.cancel} /> : null}
          </>
        );
      case 'frame':
      case 'fallback':
        return <FramePlayer url={box.url} title={box.title} onStall={frame.onStall} />;
      case 'nothing':
        return <PlayerMessage>{box.message}</PlayerMessage>;
    }
  };
  return (
    <>
      <PlayerBox>{content()}</PlayerBox>
      {notice ? (
        <div className="watch-notice" role="status">
          <p>{notice.text}</p>
          {notice.missingComponent && box.kind !== 'failed' ? (
            <p className="watch-notice__hint">{MISSING_COMPONENT_TEXT}</p>
          ) : null}
        </div>
      ) : null}
    </>
  );
}

function NextEpisodeCard({
  seconds,
  episodeId,
  onCancel,
}: {
  seconds: number;
  episodeId: string;
  onCancel: () => void;
}) {
  return (
    <section className="watch-countdown" aria-label="Episode berikutnya">
      <p className="watch-countdown__text">{countdownText(seconds)}</p>
      <div className="watch-countdown__actions">
        <Link className="btn btn-primary btn-sm" to={watchPath(episodeId)}>
          <SkipForward size={16} aria-hidden="true" />
          Putar sekarang
        </Link>
        <button type="button" className="btn btn-secondary btn-sm" onClick={onCancel}>
          Batal
        </button>
      </div>
    </section>
  );
}
