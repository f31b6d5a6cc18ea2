import { Link, useLocation } from 'react-router-dom';
import { BackButton } from './BackButton';
import { titleListPath } from './goingBack';
import { SETTINGS_ITEM, UPDATES_ITEM, isCurrentItem, type NavItem } from './navigation';
import { PRODUCT_NAME, ProductMark } from './ProductMark';

export function TopBar() {
  const { pathname } = useLocation();
  const listPath = titleListPath(pathname);
  return (
    <header className="top-bar">
      <div className="top-start">
        {listPath !== null && <BackButton listPath={listPath} />}
        <Link to="/" className="top-brand">
          <ProductMark />
          <span className="top-brand-name">{PRODUCT_NAME}</span>
        </Link>
      </div>
      <div className="top-end">
        {[UPDATES_ITEM, SETTINGS_ITEM].map((item) => (
          <TopLink key={item.to} item={item} current={isCurrentItem(item, pathname)} />
        ))}
      </div>
    </header>
  );
}

function TopLink({ item, current }: { item: NavItem; current: boolean }) {
  return (
    <Link to={item.to} className="top-settings" aria-label={item.label} aria-current={current ? 'page' : undefined}>
      <item.icon size={20} aria-hidden="true" />
    </Link>
  );
}
