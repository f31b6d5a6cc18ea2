import { hostLabel } from './playback';

interface HostChipsProps {
  streams: readonly string[];
  selected: number;
  onSelect: (index: number) => void;
}

export function HostChips({ streams, selected, onSelect }: HostChipsProps) {
  return (
    <div className="host-chips">
      {streams.map((stream, index) => (
        <button
          key={`${index}-${stream}`}
          type="button"
          className="chip"
          aria-pressed={index === selected}
          onClick={() => onSelect(index)}
        >
          {hostLabel(stream)}
        </button>
      ))}
    </div>
  );
}
