import { SkipForward } from 'lucide-react';
import type { EpisodePage } from '../../adapters/catalogue';
import { ErrorBox } from '../../components/ErrorBox';
import { FramePlayer } from '../../components/player/FramePlayer';
import { PlayerBox, PlayerFailure, PlayerMessage } from '../../components/player/PlayerBox';
import { VideoPlayer } from '../../components/player/VideoPlayer';
import type { useWatchPlayer } from './useWatchPlayer';

interface WatchPlayerBoxProps {
  episode: EpisodePage;
  player: ReturnType<typeof useWatchPlayer>;
}

export function WatchPlayerBox({ episode, player }: WatchPlayerBoxProps) {
  const { box, video, retry, moveOn } = player;
  // The same element, by its key, waits hidden while the stream resolves and then plays it.
  const videoPlayer = (url: string | null) => (
    <VideoPlayer
      key={video.key}
      url={url}
      early={video.early}
      episodeId={episode.id}
      nextEpisodeId={episode.nextEpisodeId}
      previousEpisodeId={episode.prevEpisodeId}
      onError={video.onError}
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
      case 'failed': {
        const { next } = box;
        return (
          <PlayerFailure missingComponent={box.missingComponent}>
            <ErrorBox message={box.message} onRetry={box.retry ? retry[box.retry] : undefined} className="">
              {next ? (
                <button type="button" className="btn btn-primary btn-sm" onClick={() => moveOn(next)}>
                  <SkipForward size={16} aria-hidden="true" />
                  {`Coba ${next.name} ${next.quality}`.trim()}
                </button>
              ) : null}
            </ErrorBox>
          </PlayerFailure>
        );
      }
      case 'video':
        return videoPlayer(box.url);
      case 'frame':
      case 'fallback':
        return <FramePlayer url={box.url} title={box.title} />;
      case 'nothing':
        return <PlayerMessage>{box.message}</PlayerMessage>;
    }
  };
  return <PlayerBox>{content()}</PlayerBox>;
}
