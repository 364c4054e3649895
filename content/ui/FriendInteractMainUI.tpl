{
 "name": "FriendInteractMainUI",
 "components": [
  {
   "type": "UIPanel",
   "depth": 30
  },
  {
   "type": "BaseUIInfo",
   "groupType": "Center"
  }
 ],
 "children": [
  {
   "name": "BackContainer",
   "position": [
    0,
    0,
    0
   ],
   "components": [],
   "children": [
    {
     "name": "BackButton",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UISprite",
       "width": 120,
       "height": 80
      },
      {
       "type": "UICollider"
      },
      {
       "type": "UIButton"
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "TitleLabel",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UILabel",
     "text": "好友互动",
     "width": 400,
     "height": 60
    }
   ],
   "children": []
  },
  {
   "name": "TrainButton",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 300,
     "height": 300
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "好友训练",
       "width": 200,
       "height": 40
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "CultivationButton",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 300,
     "height": 300
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "好友培育",
       "width": 200,
       "height": 40
      }
     ],
     "children": []
    }
   ]
  },
  {
   "name": "ExploreButton",
   "position": [
    0,
    0,
    0
   ],
   "components": [
    {
     "type": "UISprite",
     "width": 300,
     "height": 300
    },
    {
     "type": "UICollider"
    },
    {
     "type": "UIButton"
    }
   ],
   "children": [
    {
     "name": "Label",
     "position": [
      0,
      0,
      0
     ],
     "components": [
      {
       "type": "UILabel",
       "text": "好友探索",
       "width": 200,
       "height": 40
      }
     ],
     "children": []
    }
   ]
  }
 ]
}
