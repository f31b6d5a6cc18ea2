import { Undo2 } from 'lucide-react';
import type { StreamServer } from '../../adapters/catalogue';
import { HostChips, type HostStream } from '../../components/player/HostChips';
import { PLAYER_KEY_HINT } from '../../components/player/playback';
import { qualitiesOf } from './watchRules';

export interface ServerPanelProps {
  servers: readonly StreamServer[];
  /** The server playing now; null while the page's own player or the second source plays. */
  chosen: StreamServer | null;
  onChoose: (server: StreamServer) => void;
  fallbackOffered: boolean;
  fallbackOn: boolean;
  /** The second source's players once found. */
  fallbackStreams: readonly HostStream[] | null;
  fallbackIndex: number;
  /** Switches the second source on. */
  onFallback: () => void;
  onFallbackStream: (index: number) => void;
  canReturnToDefault: boolean;
  onReturnToDefault: () => void;
  showKeys: boolean;
}

/** What the user can choose in the panel, and what is chosen. */
export type ServerChoices = Omit<ServerPanelProps, 'servers' | 'showKeys'>;

export function ServerPanel(props: ServerPanelProps) {
  const { servers, chosen, onChoose, fallbackOffered, fallbackOn, fallbackStreams, fallbackIndex } = props;
  const qualities = qualitiesOf(servers);
  if (qualities.length === 0 && !fallbackOffered) return null;
  return (
    <section className="panel watch-panel" aria-labelledby="server-panel-title">
      <h2 id="server-panel-title" className="watch-panel__title">
        Server
      </h2>
      <p className="watch-panel__note">Ganti server kalau video tidak berjalan.</p>
      <div className="server-rows">
        {qualities.map((quality) => (
          <div key={quality} className="server-row">
            <span className="server-row__label">{quality}</span>
            <div className="server-row__chips">
              {servers
                .filter((server) => server.quality === quality)
                .map((server) => (
                  <button
                    key={server.token}
                    type="button"
                    className="chip"
                    aria-pressed={server.token === chosen?.token}
                    onClick={() => onChoose(server)}
                  >
                    {server.name}
                  </button>
                ))}
            </div>
          </div>
        ))}
        {fallbackOffered ? (
          <div className="server-row server-row--fallback">
            <span className="server-row__label">Cadangan</span>
            <div className="server-row__chips">
              {fallbackOn && fallbackStreams ? (
                <HostChips streams={fallbackStreams} selected={fallbackIndex} onSelect={props.onFallbackStream} />
              ) : (
                <button type="button" className="chip" aria-pressed={fallbackOn} onClick={props.onFallback}>
                  oploverz
                </button>
              )}
            </div>
          </div>
        ) : null}
      </div>
      {props.canReturnToDefault ? (
        <button type="button" className="btn btn-ghost btn-sm watch-panel__default" onClick={props.onReturnToDefault}>
          <Undo2 size={16} aria-hidden="true" />
          Kembali ke pemutar default
        </button>
      ) : null}
      {props.showKeys ? <p className="watch-panel__keys">{PLAYER_KEY_HINT}</p> : null}
    </section>
  );
}
