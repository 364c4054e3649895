{
 "name": "MessageBox2UI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 0
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Modal"
  }
 ],
 "children": [
  {
   "name": "BgSprite",
   "components": [
    {
     "type": "UISprite",
     "width": 640,
     "height": 360
    }
   ]
  },
  {
   "name": "ContentLabel",
   "position": [
    0,
    40,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "",
     "width": 560,
     "height": 40
    }
   ]
  },
  {
   "name": "OkButton",
   "position": [
    0,
    -120,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "YesButton",
   "position": [
    -140,
    -120,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  },
  {
   "name": "NoButton",
   "position": [
    140,
    -120,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 160,
     "height": 60
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ]
  }
 ]
}
