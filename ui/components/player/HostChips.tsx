import { hostLabel } from './playback';

/** A player page of the second source; `quality` is empty when its label names none. */
export interface HostStream {
  url: string;
  quality?: string;
}

interface HostChipsProps {
  streams: readonly HostStream[];
  selected: number;
  onSelect: (index: number) => void;
}

export function HostChips({ streams, selected, onSelect }: HostChipsProps) {
  return (
    <div className="host-chips">
      {streams.map((stream, index) => (
        <button
          key={`${index}-${stream.url}`}
          type="button"
          className="chip"
          aria-pressed={index === selected}
          onClick={() => onSelect(index)}
        >
          {stream.quality ? `${hostLabel(stream.url)} ${stream.quality}` : hostLabel(stream.url)}
        </button>
      ))}
    </div>
  );
}
