import type { ReactNode } from 'react';
import { Link, useLocation } from 'react-router-dom';
import { APP_VERSION } from '../../library/update';
import { FAVORITES_PATH, NAV_ITEMS, isCurrentItem } from './navigation';
import { PRODUCT_NAME, ProductMark } from './ProductMark';

export function SideNav({ favoritesBadge }: { favoritesBadge?: ReactNode }) {
  const { pathname } = useLocation();
  return (
    <aside className="side-nav">
      <Link to="/" className="side-brand">
        <ProductMark />
        <span className="side-brand-name">{PRODUCT_NAME}</span>
      </Link>
      <nav aria-label="Navigasi utama" className="side-links">
        {NAV_ITEMS.map((item) => {
          const current = isCurrentItem(item, pathname);
          const Icon = item.icon;
          return (
            <Link key={item.to} to={item.to} className="side-link" aria-current={current ? 'page' : undefined}>
              <Icon className="side-link-icon" size={19} strokeWidth={current ? 2.4 : 2} aria-hidden="true" />
              <span className="side-link-label">{item.label}</span>
              {item.to === FAVORITES_PATH && favoritesBadge}
            </Link>
          );
        })}
      </nav>
      <p className="side-version">Versi {APP_VERSION}</p>
    </aside>
  );
}
