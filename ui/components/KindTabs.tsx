import type { KindTab } from '../adapters/common';

const TABS: readonly { tab: KindTab; label: string }[] = [
  { tab: 'anime', label: 'Anime' },
  { tab: 'komik', label: 'Komik' },
];

interface KindTabsProps {
  tab: KindTab;
  onChange: (tab: KindTab) => void;
  badges?: Partial<Record<KindTab, number>>;
}

export function KindTabs({ tab, onChange, badges = {} }: KindTabsProps) {
  return (
    <div role="group" aria-label="Jenis" className="kind-tabs">
      {TABS.map((option) => {
        const badge = badges[option.tab] ?? 0;
        return (
          <button
            key={option.tab}
            type="button"
            className="chip kind-tabs__tab"
            aria-pressed={option.tab === tab}
            onClick={() => onChange(option.tab)}
          >
            {option.label}
            {badge !== 0 ? <span className="kind-tabs__badge">{badge}</span> : null}
          </button>
        );
      })}
    </div>
  );
}
