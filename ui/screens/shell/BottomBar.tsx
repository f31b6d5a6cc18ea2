import type { ReactNode } from 'react';
import { Link, useLocation } from 'react-router-dom';
import { BottomIndicator } from './BottomIndicator';
import { BOTTOM_BAR_ITEMS, FAVORITES_PATH, bottomBarLabel, currentBottomIndex } from './navigation';

export function BottomBar({ favoritesBadge }: { favoritesBadge?: ReactNode }) {
  const { pathname } = useLocation();
  const currentIndex = currentBottomIndex(pathname);
  return (
    <nav aria-label="Navigasi utama" className="bottom-bar">
      <BottomIndicator current={currentIndex < 0 ? null : currentIndex} />
      {BOTTOM_BAR_ITEMS.map((item, index) => {
        const Icon = item.icon;
        return (
          <Link
            key={item.to}
            to={item.to}
            className="bottom-item"
            aria-current={index === currentIndex ? 'page' : undefined}
          >
            <span className="bottom-item-icon">
              <Icon size={21} aria-hidden="true" />
              {item.to === FAVORITES_PATH && <span className="bottom-item-badge">{favoritesBadge}</span>}
            </span>
            <span className="bottom-item-label">{bottomBarLabel(item)}</span>
          </Link>
        );
      })}
    </nav>
  );
}
